/// Version texts "a.b.c" and their order.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace moru {

using Version = std::array<int, 3>;

/// Pieces after the third are ignored. Nothing unless the first three are numbers.
std::optional<Version> readVersion(std::string_view text);
/// The same, but throws DataError for a text that is no version.
Version parseVersion(std::string_view text);

/// Positive when `a` is newer, negative when it is older, 0 when they are equal. The magnitude is the position, from 1,
/// of the first number that differs.
int compareVersion(std::string_view a, std::string_view b);

} // namespace moru
