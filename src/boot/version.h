/// Version texts "a.b.c" and their order.
#pragma once

#include <array>
#include <string_view>

namespace moru {

using Version = std::array<int, 3>;

/// Pieces after the third are ignored. Throws DataError unless the first three are numbers.
Version parseVersion(std::string_view text);

/// Positive when `a` is newer, negative when it is older, 0 when they are equal. The magnitude is the position, from 1,
/// of the first number that differs.
int compareVersion(std::string_view a, std::string_view b);

} // namespace moru
