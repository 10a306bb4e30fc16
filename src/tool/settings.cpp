#include "tool/settings.h"

#include "tool/json_view.h"

#include <map>
#include <variant>

namespace moru {
namespace {

using Member = std::variant<int Settings::*, bool Settings::*, std::string Settings::*>;

const std::map<std::string_view, Member> members = {
    {"DEBUG", &Settings::DEBUG},
    {"LOG_LEVEL", &Settings::LOG_LEVEL},
    {"RPC_LOG_LEVEL", &Settings::RPC_LOG_LEVEL},
    {"CLIENT_VERSION", &Settings::CLIENT_VERSION},
    {"SHOW_FPS", &Settings::SHOW_FPS},
    {"CLIENT_INFO_URL", &Settings::CLIENT_INFO_URL},
};

} // namespace

void Settings::read(const JsonView& json)
{
    Settings changed = *this;
    for (const auto& entry : json.members()) {
        const auto member = members.find(entry.key);
        if (member == members.end())
            entry.value.fail("unknown setting");
        std::visit([&]<class Value>(Value Settings::*field) { changed.*field = entry.value.as<Value>(); },
                   member->second);
    }
    *this = std::move(changed);
}

Settings& settings()
{
    static Settings current;
    return current;
}

} // namespace moru
