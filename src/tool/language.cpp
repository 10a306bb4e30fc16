#include "tool/language.h"

#include <fmt/printf.h>

#include <algorithm>
#include <cmath>

namespace moru {
namespace {

/// The length of the mark at the start of the text, or 0 when it is malformed. Width and precision have two digits at
/// most, so that no template can ask for a huge text.
std::size_t markLength(std::string_view text)
{
    std::size_t end = 1;
    const auto skip = [&](std::string_view characters, std::size_t most) {
        const std::size_t start = end;
        while (end < text.size() && end - start < most && characters.find(text[end]) != std::string_view::npos)
            ++end;
        return end > start;
    };
    skip("-+0", 3);
    skip("0123456789", 2);
    if (skip(".", 1))
        skip("0123456789", 2);
    return skip("sdifgxX", 1) ? end : 0;
}

std::string fillMark(std::string_view mark, std::string_view text)
{
    const bool isPlain = mark.back() != 's' || mark.find_first_of("+0") != std::string_view::npos;
    return isPlain ? std::string(text) : fmt::sprintf(mark, text);
}

std::string fillMark(std::string_view mark, std::int64_t number)
{
    if (mark.back() == 's')
        return fillMark(mark, std::to_string(number));
    if (mark.back() == 'f' || mark.back() == 'g')
        return fmt::sprintf(mark, static_cast<double>(number));
    return fmt::sprintf(mark, number);
}

std::string fillMark(std::string_view mark, double number)
{
    if (mark.back() == 'f' || mark.back() == 'g')
        return fmt::sprintf(mark, number);
    constexpr double largestWhole = 9e18;
    if (mark.back() != 's' && std::abs(number) < largestWhole)
        return fillMark(mark, static_cast<std::int64_t>(number));
    // Fourteen digits hide the noise of binary fractions: 0.1 + 0.2 reads 0.3.
    return fillMark(mark, fmt::format("{:.14g}", number));
}

} // namespace

std::string fillText(std::string_view format, std::span<const TextValue> values)
{
    std::string text;
    while (!format.empty()) {
        const std::size_t length = format.front() == '%' && !values.empty() ? markLength(format) : 0;
        if (length == 0) {
            text += format.front();
            format.remove_prefix(format.starts_with("%%") ? 2 : 1);
            continue;
        }
        text += std::visit([&](auto value) { return fillMark(format.substr(0, length), value); }, values.front().value);
        values = values.subspan(1);
        format.remove_prefix(length);
    }
    return text;
}

} // namespace moru
