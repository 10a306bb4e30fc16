/*
 * Turns text into a JSON value, or a discarded one on failure, and picks whole numbers and members
 * out of such values.
 */
#include "module/network/untrusted_json.h"

#include "module/network/value.h"
#include "tool/json_reader.h"

#include <cmath>
#include <limits>

namespace moru::pto {

using Json = nlohmann::json;

Json parseJson(std::string_view text)
{
    auto value = readJson(text, MAX_DEPTH);
    if (auto* read = std::get_if<Json>(&value))
        return std::move(*read);
    return Json(Json::value_t::discarded);
}

std::optional<int> jsonInt(const Json& json)
{
    if (!json.is_number())
        return std::nullopt;
    const auto number = json.get<double>();
    // Tested before the cast, since converting a double beyond int's range is undefined: 3.0
    // passes, while 3.5 and 2147483648 give nothing.
    if (number != std::floor(number) || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number);
}

const Json& jsonMember(const Json& json, const char* name)
{
    // Static, so that the reference returned for a missing member outlives the call.
    static const Json nothing;
    const auto member = json.find(name);
    return member == json.end() ? nothing : *member;
}

} // namespace moru::pto
