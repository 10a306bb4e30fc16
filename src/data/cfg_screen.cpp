/*
 * Copies the rows of the main scene's small tables into plain structs, one read for each row type.
 * Names for display pass through T on the way, while keys, resource names and amounts stay as the
 * row gives them. Flags come in two forms: tabs use a JSON boolean, menu entries and skins an
 * integer of which only 1 means true.
 */
#include "data/cfg_screen.h"

#include "tool/language.h"

namespace moru {

MainTabRow MainTabRow::read(const JsonView& json)
{
    return {.pnl = json.get<std::string>("pnl"),
            .spBtnRes = json.get<std::string>("spBtnRes"),
            .name = T(json.get<std::string>("name")),
            .active = json.get<bool>("active")};
}

MenuRow MenuRow::read(const JsonView& json)
{
    return {.func = json.get<std::string>("func"),
            .icon = json.get<std::string>("icon"),
            .name = T(json.get<std::string>("name")),
            .isHide = json.get<int>("isHide") == 1};
}

AdvertisementRow AdvertisementRow::read(const JsonView& json)
{
    return {.bgIcon = json.get<std::string>("bgIcon")};
}

EmojiRow EmojiRow::read(const JsonView& json)
{
    return {.emoEffId = json.get<std::string>("emoEffId"),
            .emojiType = json.get<int>("emojiType"),
            .emojiName = T(json.get<std::string>("emojiName"))};
}

EmojiCostRow EmojiCostRow::read(const JsonView& json)
{
    return {.costKey = json.get<std::string>("costKey"), .costNum = json.get<int>("costNum")};
}

SkinRow SkinRow::read(const JsonView& json)
{
    return {.isLock = json.get<int>("isLock") == 1,
            .need = json.get<std::string>("need"),
            .needNum = json.get<int>("needNum"),
            .skinBg = json.get<std::string>("skinBg"),
            .skinBgFrame = json.get<std::string>("skinBgFrame"),
            .skinName = T(json.get<std::string>("skinName"))};
}

MessageRow MessageRow::read(const JsonView& json)
{
    // T is called only when there is a text. A row without one keeps nullopt, which stays distinct
    // from a row whose message is empty.
    const auto message = json.getOptional<std::string>("message");
    return {.message = message ? std::optional(T(*message)) : std::nullopt};
}

} // namespace moru
