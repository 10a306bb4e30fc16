/*
 * Answers questions about the current channel from its settings or its id, escapes text for
 * patterns and URLs, and reports a role as JSON to the device's channel kit. The plain getters
 * just read currentChannel(), while getSharePlatform() can also write the shared SHARE_ numbers.
 * urlDecode() undoes urlEncode() byte by byte, so characters of several bytes need no special
 * care.
 */
#include "module/channel/utils.h"

#include "data/cfg_channel.h"
#include "host/platform.h"
#include "tool/language.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>

namespace moru::utils {
namespace {

bool isUrlSafe(char byte)
{
    return (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
           byte == '.' || byte == '-';
}

/// The byte of a "%XX" at the start of the text.
std::optional<char> escapedByte(std::string_view text)
{
    if (text.size() < 3 || text.front() != '%')
        return std::nullopt;
    unsigned char byte = 0;
    const char* end = text.data() + 3;
    // Both digits have to be read: "%4G" stops after the 4 and is no escape.
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end)
        return std::nullopt;
    return static_cast<char>(byte);
}

} // namespace

std::string getLanguage()
{
    return currentChannel().language;
}

std::optional<std::string> getLanguageName(std::string_view code)
{
    static constexpr std::pair<std::string_view, std::string_view> NAMES[] = {
        {LANGUAGE_ZH, "中文"}, {LANGUAGE_HK, "中文"}, {LANGUAGE_EN, "英语"},   {LANGUAGE_KR, "韩语"},
        {LANGUAGE_JP, "日语"}, {LANGUAGE_TH, "泰语"}, {LANGUAGE_VN, "越南语"}, {LANGUAGE_ID, "印尼语"}};
    for (const auto& [language, name] : NAMES)
        if (language == code)
            return T(name);
    return std::nullopt;
}

std::string getRegion()
{
    return currentChannel().region;
}

int getLoginType()
{
    return currentChannel().loginType;
}

int getSharePlatform()
{
    if (VekGetChannelID() != "pwopp_12001version_")
        return currentChannel().sharePlatform;
    // These writes change the numbers for the whole program, so on this channel code that compares
    // with them relies on a call here first.
    SHARE_WECHAT = 2;
    SHARE_FACEBOOK = 1;
    return SHARE_WECHAT;
}

bool isShowPrivacyLinkChannel()
{
    const std::string channel = VekGetChannelID();
    return channel == "pwopp_22000version_" || channel == "pwopp_12001version_" || channel == "dwan_12003";
}

std::string transPatternChar(std::string_view text)
{
    constexpr std::string_view SPECIAL = "-*?[]^$.%";
    std::string escaped;
    for (const char byte : text) {
        if (SPECIAL.find(byte) != std::string_view::npos)
            escaped += '%';
        escaped += byte;
    }
    return escaped;
}

std::string urlEncode(std::string_view text)
{
    std::string encoded;
    // A space becomes "+" and a real plus "%2B", so "a b+c" gives "a+b%2Bc" and decodes without
    // doubt.
    for (const char byte : text) {
        if (isUrlSafe(byte))
            encoded += byte;
        else if (byte == ' ')
            encoded += '+';
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

std::string urlDecode(std::string_view text)
{
    std::string decoded;
    while (!text.empty()) {
        const auto escaped = escapedByte(text);
        // A "%" without two hex digits after it stands for itself, so "100%" comes back unchanged.
        decoded += escaped.value_or(text.front() == '+' ? ' ' : text.front());
        text.remove_prefix(escaped ? 3 : 1);
    }
    return decoded;
}

void sendRoleInfo(const RoleInfo& role, std::optional<int> kind)
{
    host::ChannelKit* kit = host::Platform::getInstance().device().channelKit();
    if (!kit)
        return;
    // A player without a name is reported by uid.
    nlohmann::json info{{"roleName", role.name.empty() ? std::to_string(role.uid) : role.name},
                        {"roleLevel", role.grade},
                        {"yb", role.diamond},
                        {"serverCode", role.payServer}};
    if (kind)
        info["type"] = *kind;
    // A name with broken UTF-8 would make dump() throw by default; `replace` puts U+FFFD in place
    // of the bad bytes.
    kit->createRole(role.uid, info.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

} // namespace moru::utils
