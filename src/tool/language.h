/// T, the function that every displayed text passes through.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace moru {

/// A value for one format mark. It does not own its text.
struct TextValue {
    TextValue(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    TextValue(std::floating_point auto number) : value(static_cast<double>(number)) {}
    TextValue(std::string_view text) : value(text) {}
    TextValue(const std::string& text) : value(std::string_view(text)) {}
    TextValue(const char* text) : value(std::string_view(text)) {}

    std::variant<std::int64_t, double, std::string_view> value;
};

/// Fills the printf-style marks %s, %d, %f, %g, %x and %% with the values.
///
/// Safe for templates and values from outside: a mark that is malformed or has no value stays as it is written, spare
/// values are ignored, and a text given to a number's mark is shown as text. %s writes a number in its shortest form
/// (1, not 1.0) and %d cuts its fraction off.
std::string fillText(std::string_view format, std::span<const TextValue> values);

/// Without values, the text itself, format marks and all.
inline std::string T(std::string_view text)
{
    return std::string(text);
}

template <class... Values>
std::string T(std::string_view format, const Values&... values)
{
    return fillText(format, std::array<TextValue, sizeof...(Values)>{values...});
}

} // namespace moru
