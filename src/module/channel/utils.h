/// What a channel partner's build needs beyond prices: the channel's settings, the role report and text escaping.
#pragma once

#include "module/channel/product_tool.h"

namespace moru::utils {

inline constexpr std::string_view D_LANGUAGE_CN = "zh-CN";
inline constexpr std::string_view D_LANGUAGE_CN_JORP = "zh-CN_JORP";
inline constexpr std::string_view D_LANGUAGE_CN_KWOB = "zh-CN_KWOB";
inline constexpr std::string_view D_LANGUAGE_HK = "zh-HK";
inline constexpr std::string_view D_LANGUAGE_TW = "zh-TW";
inline constexpr std::string_view D_LANGUAGE_ESA = "en-ESA";
inline constexpr std::string_view D_LANGUAGE_JP = "ja-JP";
inline constexpr std::string_view D_LANGUAGE_KR = "ko-KR";
inline constexpr std::string_view D_LANGUAGE_VN = "vi-VN";
inline constexpr std::string_view D_LANGUAGE_TH = "th-TH";
inline constexpr std::string_view D_LANGUAGE_ID = "id-IND";

inline constexpr std::string_view LANGUAGE_ZH = "ZH";
inline constexpr std::string_view LANGUAGE_HK = "ZH_HK";
inline constexpr std::string_view LANGUAGE_EN = "EN";
inline constexpr std::string_view LANGUAGE_KR = "KR";
inline constexpr std::string_view LANGUAGE_JP = "JP";
inline constexpr std::string_view LANGUAGE_TH = "TH";
inline constexpr std::string_view LANGUAGE_VN = "VN";
inline constexpr std::string_view LANGUAGE_ID = "ID";

inline constexpr std::string_view REGION_CN = "CN";
inline constexpr std::string_view REGION_TW = "TW";
inline constexpr std::string_view REGION_HK = "HK";
inline constexpr std::string_view REGION_JP = "JP";
inline constexpr std::string_view REGION_KOR = "KOR";
inline constexpr std::string_view REGION_SG = "SG";
inline constexpr std::string_view REGION_MY = "MY";
inline constexpr std::string_view REGION_US = "US";
inline constexpr std::string_view REGION_VN = "VN";
inline constexpr std::string_view REGION_TH = "TH";
inline constexpr std::string_view REGION_ID = "ID";
inline constexpr std::string_view REGION_USA = "US/EU";

using gProtuctTool::PAY_TYPE_APPSTORE;
using gProtuctTool::PAY_TYPE_GOOGLEPLAY;
using gProtuctTool::PAY_TYPE_MIVO_APPSTORE;
using gProtuctTool::PAY_TYPE_MIVO_GOOGLE;
using gProtuctTool::PAY_TYPE_MYCARD;
using gProtuctTool::PAY_TYPE_QQHALL;
using gProtuctTool::PAY_TYPE_TRAMO_SAMSUNG;
using gProtuctTool::PAY_TYPE_WUQ;
inline constexpr std::string_view PAY_TYPE_PWO = "CHANNEL_PWO";
inline constexpr std::string_view PAY_TYPE_VEK = "vekpay";
inline constexpr std::string_view PAY_TYPE_AMAZON = "amazon";

inline constexpr int LOGIN_TYPE_INTERNAL = 0;
inline constexpr int LOGIN_TYPE_DIRECT = 1;
inline constexpr int LOGIN_TYPE_CHOOSE = 2;
inline constexpr int LOGIN_TYPE_IN_GAME = 4;

// The channel "pwopp_12001version_" numbers these two the other way round; see getSharePlatform.
inline int SHARE_WECHAT = 1;
inline int SHARE_FACEBOOK = 2;
inline constexpr int SHARE_KAKAO = 3;
inline constexpr int SHARE_TRAMO = 4;
inline constexpr int SHARE_WUQ = 5;
inline constexpr int SHARE_MIVO_TH = 6;

using gProtuctTool::getCurrency;
using gProtuctTool::getPayType;
using gProtuctTool::getSymbol;

std::string getLanguage();
/// The shown name of a LANGUAGE_ code.
std::optional<std::string> getLanguageName(std::string_view code);
std::string getRegion();
int getLoginType();
int getSharePlatform();
bool isShowPrivacyLinkChannel();

/// Puts "%" before each character that has a meaning in a text pattern.
std::string transPatternChar(std::string_view text);
std::string urlEncode(std::string_view text);
std::string urlDecode(std::string_view text);

struct RoleInfo {
    int uid = 0;
    std::string name;
    int grade = 0;
    int diamond = 0;
    std::string payServer;
};

/// Reports the player's role to the channel partner's kit, where the device has one.
void sendRoleInfo(const RoleInfo& role, std::optional<int> kind = std::nullopt);

/// Places b just to the right of a, at b's own height.
template <class Node>
void setRegionPos(const Node* a, Node* b)
{
    constexpr double GAP = 20;
    if (a && b)
        b->setPositionX(a->getPosition().x + a->getContentSize().width + GAP);
}

} // namespace moru::utils
