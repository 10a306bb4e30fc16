/// The blanks of a line typed into the developer console, which may come from a Chinese input method.
#pragma once

#include <string>
#include <string_view>

namespace moru::console {

/// The length in bytes of the blank that begins at `at`, 0 when none does. Blanks are ASCII white space and the
/// full-width space that Chinese input methods type.
std::size_t blankAt(std::string_view text, std::size_t at);
std::string withoutBlanks(std::string_view text);

} // namespace moru::console
