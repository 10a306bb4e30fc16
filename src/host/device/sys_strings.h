/// The host's own texts, which must be there before any resource is: alerts, their buttons, the progress line.
#pragma once

#include <string>
#include <string_view>

namespace moru::host {

/// The text for a key such as "T_01" or "OK"; the fallback when the host has none.
std::string sys_strings(std::string_view key, std::string_view fallback = {});

} // namespace moru::host
