#include "module/network/untrusted_json.h"

#include "module/network/value.h"

#include <cmath>
#include <limits>

namespace moru::pto {

using Json = nlohmann::json;

Json parseJson(std::string_view text)
{
    bool isTooDeep = false;
    const auto keep = [&](int depth, Json::parse_event_t /*event*/, Json& /*parsed*/) {
        isTooDeep = isTooDeep || depth > MAX_DEPTH;
        return !isTooDeep;
    };
    Json json = Json::parse(text, keep, false);
    return isTooDeep ? Json(Json::value_t::discarded) : json;
}

std::optional<int> jsonInt(const Json& json)
{
    if (!json.is_number())
        return std::nullopt;
    const auto number = json.get<double>();
    if (number != std::floor(number) || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number);
}

const Json& jsonMember(const Json& json, const char* name)
{
    static const Json nothing;
    const auto member = json.find(name);
    return member == json.end() ? nothing : *member;
}

} // namespace moru::pto
