/// Reads UTF-8 that may come from anywhere.
#pragma once

#include <string>
#include <string_view>

namespace moru::host {

inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// Each malformed, overlong or cut sequence becomes one replacement character.
std::u32string decodeUtf8(std::string_view text);

} // namespace moru::host
