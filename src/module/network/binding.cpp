/*
 * Words the error for a mismatched value outside the templates, so that their header needs no fmt.
 */
#include "module/network/binding.h"

#include <fmt/format.h>

namespace moru::pto::detail {

void throwWrongKind(std::string_view where, std::string_view expected, const Value& given)
{
    throw ProtocolError(fmt::format("{} must be a {}, given {}", where, expected, given.kindName()));
}

} // namespace moru::pto::detail
