/*
 * Finds and removes blanks by their length in bytes.
 */
#include "module/debug/console_text.h"

namespace moru::console {

// `at` must be less than the text's length, as text[at] is read.
std::size_t blankAt(std::string_view text, std::size_t at)
{
    constexpr std::string_view fullWidthSpace = "\u3000";
    if (text.substr(at).starts_with(fullWidthSpace))
        return fullWidthSpace.size();
    return std::string_view(" \t\n\v\f\r").find(text[at]) == std::string_view::npos ? 0 : 1;
}

std::string withoutBlanks(std::string_view text)
{
    std::string kept;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // The loop's own ++ adds the last byte: a blank of 3 moves on by 2 + 1.
        if (const std::size_t blank = blankAt(text, at))
            at += blank - 1;
        else
            kept += text[at];
    }
    return kept;
}

} // namespace moru::console
