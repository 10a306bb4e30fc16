#include "boot/version.h"

#include "tool/json_view.h"

#include <charconv>

namespace moru {

std::optional<Version> readVersion(std::string_view text)
{
    Version version{};
    auto rest = text;
    for (int& number : version) {
        const auto piece = rest.substr(0, rest.find('.'));
        const auto [end, error] = std::from_chars(piece.begin(), piece.end(), number);
        if (error != std::errc() || end != piece.end())
            return std::nullopt;
        rest.remove_prefix(std::min(rest.size(), piece.size() + 1));
    }
    return version;
}

Version parseVersion(std::string_view text)
{
    const auto version = readVersion(text);
    if (!version)
        throw DataError('"' + std::string(text) + "\" is not a version");
    return *version;
}

int compareVersion(std::string_view a, std::string_view b)
{
    const Version first = parseVersion(a);
    const Version second = parseVersion(b);
    for (int i = 0; i < std::ssize(first); ++i)
        if (first[i] != second[i])
            return first[i] > second[i] ? i + 1 : -(i + 1);
    return 0;
}

} // namespace moru
