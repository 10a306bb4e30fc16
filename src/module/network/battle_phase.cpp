/*
 * Converts a phase message from and to a JSON object with the members "action" and "param", where
 * a number that is not set is left out in writing.
 */
#include "module/network/battle_phase.h"

#include "module/network/untrusted_json.h"
#include "module/network/value.h"

namespace moru::pto {

using Json = nlohmann::json;

BattlePhaseMessage BattlePhaseMessage::parse(std::string_view text)
{
    const Json json = parseJson(text);
    const Json& action = jsonMember(json, "action");
    if (!action.is_string())
        throw ProtocolError("a phase message must be a JSON object with the text \"action\"");
    const Json& param = jsonMember(json, "param");
    return {action.get<std::string>(), jsonInt(jsonMember(param, "win")), jsonInt(jsonMember(param, "concede")),
            param.dump()};
}

std::string BattlePhaseMessage::toText() const
{
    // Made an object at once, so that "param" is written as {} and not as null when both numbers
    // are unset. The text in the field param is not written.
    Json members = Json::object();
    if (win)
        members["win"] = *win;
    if (concede)
        members["concede"] = *concede;
    return Json{{"action", action}, {"param", members}}.dump();
}

} // namespace moru::pto
