/*
 * Maps the keys of a JSON object to the fields of `Settings` and holds the one instance that the
 * program shares. `read` looks each key up in a table of member pointers, and the type of the
 * pointer found decides how the JSON value is converted.
 */
#include "tool/settings.h"

#include "tool/json_view.h"

#include <map>
#include <variant>

namespace moru {
namespace {

using Member =
    std::variant<int Settings::*, bool Settings::*, std::string Settings::*, std::optional<bool> Settings::*>;

// The variant lets fields of four types share one table. A new field can be set from JSON only
// once it has a row here; a field of a fifth type also needs an alternative in `Member`.
const std::map<std::string_view, Member> members = {
    {"DEBUG", &Settings::DEBUG},
    {"LOG_LEVEL", &Settings::LOG_LEVEL},
    {"RPC_LOG_LEVEL", &Settings::RPC_LOG_LEVEL},
    {"CLIENT_VERSION", &Settings::CLIENT_VERSION},
    {"SHOW_FPS", &Settings::SHOW_FPS},
    {"FRAME_WIDTH", &Settings::FRAME_WIDTH},
    {"FRAME_HEIGHT", &Settings::FRAME_HEIGHT},
    {"CLIENT_INFO_URL", &Settings::CLIENT_INFO_URL},
    {"GAME_SERVER_ADDRESS", &Settings::GAME_SERVER_ADDRESS},
    {"GAME_SERVER_PORT", &Settings::GAME_SERVER_PORT},
    {"CLIENT_PRIVATE_KEY_FILE", &Settings::CLIENT_PRIVATE_KEY_FILE},
    {"SERVER_PUBLIC_KEY_FILE", &Settings::SERVER_PUBLIC_KEY_FILE},
    {"isUsedIPV6", &Settings::isUsedIPV6},
    {"gDomain", &Settings::gDomain},
    {"DNS_RESOLVER_URL", &Settings::DNS_RESOLVER_URL},
    {"gAccessToken", &Settings::gAccessToken},
    {"gInternalToken", &Settings::gInternalToken},
    {"gUdid", &Settings::gUdid},
    {"LOGIN_CHANNEL_ID", &Settings::LOGIN_CHANNEL_ID},
    {"gHostid", &Settings::gHostid},
    {"gAuthType", &Settings::gAuthType},
    {"gArea", &Settings::gArea},
    {"gPayServer", &Settings::gPayServer},
    {"TEST_PRICE", &Settings::TEST_PRICE},
    {"SERVER_CONFIG_URL", &Settings::SERVER_CONFIG_URL},
    {"gCHANNEL_ID", &Settings::gCHANNEL_ID},
    {"APP_NAME", &Settings::APP_NAME},
    {"IS_HD_VERSION", &Settings::IS_HD_VERSION},
    {"isGameFirstRun", &Settings::isGameFirstRun},
    {"isQQGameFirstRun", &Settings::isQQGameFirstRun},
    {"gIsLangPack", &Settings::gIsLangPack},
    {"gLangVersion", &Settings::gLangVersion},
    {"TGA_URL", &Settings::TGA_URL},
    {"TGA_APP_ID", &Settings::TGA_APP_ID},
    {"TGA_QQ_APP_ID", &Settings::TGA_QQ_APP_ID},
};

} // namespace

void Settings::read(const JsonView& json)
{
    // All changes go to a copy, so an exception at the third of five keys leaves the object as it
    // was. The copy starts from the present values, so keys that the JSON leaves out keep them.
    Settings changed = *this;
    for (const auto& entry : json.members()) {
        const auto member = members.find(entry.key);
        // `fail` has to throw, because the next statement dereferences `member`.
        if (member == members.end())
            entry.value.fail("unknown setting");
        // `Value` is deduced from the stored pointer: "SHOW_FPS" holds a `bool Settings::*`, so
        // the entry is read with `as<bool>()`.
        std::visit([&]<class Value>(Value Settings::*field) { changed.*field = entry.value.as<Value>(); },
                   member->second);
    }
    *this = std::move(changed);
}

Settings& settings()
{
    // Built with the header's defaults on the first call; callers share it by reference, so a
    // later `read` is seen by them all.
    static Settings current;
    return current;
}

} // namespace moru
