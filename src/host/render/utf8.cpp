/*
 * Decodes UTF-8 by counting the leading ones of the first byte, gathering six bits from each byte
 * that continues it, and replacing whatever is malformed.
 */
#include "host/render/utf8.h"

#include <array>
#include <bit>

namespace moru::host {

std::u32string decodeUtf8(std::string_view text)
{
    // Overlong forms fail against these: C0 AF has length 2 but gives 0x2F, below 0x80.
    constexpr std::array<char32_t, 5> SMALLEST_OF_LENGTH{0, 0, 0x80, 0x800, 0x10000};
    const auto byteAt = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };

    std::u32string characters;
    characters.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char lead = byteAt(at++);
        const int length = std::countl_one(lead);
        if (length < 2 || length > 4) {
            characters += length == 0 ? lead : REPLACEMENT_CHARACTER;
            continue;
        }

        char32_t value = lead & (0x7FU >> length);
        int read = 1;
        // A byte that does not continue the character is left for the next round, so E4 41 gives a
        // replacement and then "A".
        for (; read < length && at < text.size() && std::countl_one(byteAt(at)) == 1; ++read)
            value = value << 6U | (byteAt(at++) & 0x3FU);

        const bool isSurrogate = value >= 0xD800 && value <= 0xDFFF;
        const bool isValid = read == length && value >= SMALLEST_OF_LENGTH[length] && value <= 0x10FFFF && !isSurrogate;
        characters += isValid ? value : REPLACEMENT_CHARACTER;
    }
    return characters;
}

} // namespace moru::host
