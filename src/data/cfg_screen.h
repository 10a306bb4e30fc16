/// The small tables behind the main scene: tabs, menu, notice pictures, emoji, skins and mail templates.
#pragma once

#include "tool/cfg_tool.h"

namespace moru {

struct MainTabRow {
    /// The key of the page that the tab opens.
    std::string pnl;
    std::string spBtnRes;
    std::string name;
    /// Active rows stand before all inactive ones, so tab i shows page i - 1.
    bool active = false;

    static MainTabRow read(const JsonView& json);
};

/// By tab index.
struct cfg_main_ui : CfgList<MainTabRow> {
    static constexpr std::string_view name = "main_ui";
};

struct MenuRow {
    /// The name of the menu's handler.
    std::string func;
    std::string icon;
    std::string name;
    bool isHide = false;

    static MenuRow read(const JsonView& json);
};

struct cfg_menu : CfgList<MenuRow> {
    static constexpr std::string_view name = "menu";
};

struct AdvertisementRow {
    std::string bgIcon;

    static AdvertisementRow read(const JsonView& json);
};

/// By notice type.
struct cfg_advertisement : CfgList<AdvertisementRow> {
    static constexpr std::string_view name = "advertisement";
};

struct EmojiRow {
    std::string emoEffId;
    /// The pack; 0 is free for everyone.
    int emojiType = 0;
    std::string emojiName;

    static EmojiRow read(const JsonView& json);
};

/// By emoji id.
struct cfg_emoji : CfgList<EmojiRow> {
    static constexpr std::string_view name = "emoji";
};

struct EmojiCostRow {
    std::string costKey;
    int costNum = 0;

    static EmojiCostRow read(const JsonView& json);
};

/// By pack.
struct cfg_emoji_cost : CfgList<EmojiCostRow> {
    static constexpr std::string_view name = "emoji_cost";
};

struct SkinRow {
    /// Not yet on sale.
    bool isLock = false;
    /// The item key of the price.
    std::string need;
    int needNum = 0;
    std::string skinBg;
    std::string skinBgFrame;
    std::string skinName;

    static SkinRow read(const JsonView& json);
};

/// By skin id, from 0, the default skin.
struct cfg_skin : CfgMap<int, SkinRow> {
    static constexpr std::string_view name = "skin";
};

struct MessageRow {
    /// A template for T; a row may have none.
    std::optional<std::string> message;

    static MessageRow read(const JsonView& json);
};

/// By message id.
struct cfg_message_id : CfgMap<int, MessageRow> {
    static constexpr std::string_view name = "message_id";
};

} // namespace moru
