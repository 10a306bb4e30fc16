/*
 * Shows the emoji pack and the passes, and redraws them when the server sends new state. The
 * constructor draws both parts once; after that, replies about emojis redraw the pack, and replies
 * about either pass redraw the pass tiles. Ownership is read afresh on each drawing and decides
 * both the grey look and whether a tap does anything. The pack is paid for after a cost check,
 * whereas a pass is asked for by its product id.
 */
#include "ui/main_scene/page_shop/page_shop_sec_senior_box_shop.h"

#include "module/channel/product_tool.h"
#include "module/emoji/emoji_util.h"
#include "module/network/server_stubs.h"
#include "module/pto_data/emoji_data.h"
#include "module/pto_data/honor_token_data.h"
#include "module/pto_data/page_battle_data.h"
#include "module/pto_data/page_shop_data.h"
#include "tool/language.h"
#include "tool/logger.h"
#include "ui/base/cost_check.h"
#include "ui/tool/item_tool.h"

namespace moru {
namespace {

constexpr double emojiScale = 0.28;
constexpr double emojiRaise = 10;

struct Pass {
    const char* key;
    /// What the server sells, whatever the channel lists.
    const char* productId;
    bool (*isOwned)();
};

// The order matters: entry i goes on the i-th "shopItem" tile, and its price is looked up under i
// + 1, so the first pass asks for product 1 and the second for product 2.
const Pass passes[] = {
    {item_key::ROYAL_TOKEN, "com.kq.vq.pass", [] { return honor_token_data().getIsVipToken(); }},
    {item_key::TEAM_TOKEN, "com.kq.vq.pvp", [] { return page_battle_data().getCooperateIsVip(); }},
};

/// Empty when the channel lists no such product or no price for it; the pass is then shown without one.
std::string priceOf(int index)
{
    // Kept optional so that a price of 0 still counts as a price and only a failed lookup gives
    // the empty text.
    std::optional<double> price;
    try {
        // Only std::out_of_range is taken as "not listed"; an exception of another type passes
        // through to the caller.
        price = gProtuctTool::getShowPrice(page_shop_data().getSeniorBoxProductByIndex(index));
    } catch (const std::out_of_range&) {
        gLogger::warn(T("the channel lists no pass %s", index));
    }
    return price ? T("%s%s", *price, gProtuctTool::getSymbol()) : "";
}

} // namespace

SecSeniorBoxShop::SecSeniorBoxShop() : ShopSection("pnl_senior_box_shop")
{
    updateEmoji();
    updateNomalView();
}

void SecSeniorBoxShop::initEvent() {}

void SecSeniorBoxShop::regEvent()
{
    listen(emoji_data().regPtoCallBack<pto::rpc_client_emoji_info>([this] { updateEmoji(); }));
    // Each of the two pass replies redraws both tiles, which does no harm because the drawing
    // depends only on the current stores.
    listen(honor_token_data().regPtoCallBack<pto::rpc_client_honor_token_info>([this] { updateNomalView(); }));
    listen(page_battle_data().regPtoCallBack<pto::rpc_client_battle_cooperate_info>([this] { updateNomalView(); }));
}

void SecSeniorBoxShop::updateEmoji()
{
    // The registration from the last drawing goes first, and a new one is made below only while
    // the pack is not owned. An owned pack is therefore left without a button.
    _emojiButton.unregister();
    const EmojiCostRow& price = PageShopData::getSeniorBoxEmojiData();
    _imgCostIcon.setTexture(gItemTool::getItemInfo(price.costKey).icon);
    widget<host::Label>("textnumCost").setString(std::to_string(price.costNum));

    const bool isOwned = page_shop_data().getSeniorBoxEmojiIsBuy();
    gUITool::setSpriteGray(_imgbtnEmoticon, isOwned);
    gUITool::setSpriteGray(_imgCostIcon, isOwned);
    // The plate under the price, so that an owned pack shows no bright price.
    gUITool::setSpriteGray(widget("imgPricePlate"), isOwned);
    if (!isOwned)
        _emojiButton = gUITool::registerButton(_imgbtnEmoticon, [this] { tryBuyEmoji(); }, {.isSwallowTouch = false});

    const std::vector<int> ids = emoji_data().getEmojiByType(PageShopData::getSeniorBoxEmojiType());
    for (std::size_t i = 0; i < _emojiSlots.size(); ++i) {
        host::Sprite& slot = *_emojiSlots[i];
        gUITool::setSpriteGray(slot, isOwned);
        // Goes on instead of stopping, so that slots without an emoji still turn grey or bright
        // with the rest.
        if (i >= ids.size())
            continue;
        // The slot holds the node as its child and _emojiNodes only points to it, so the old node
        // is taken off before its pointer is overwritten. Otherwise each reply would stack another
        // emoji on the slot.
        if (_emojiNodes[i])
            _emojiNodes[i]->removeFromParent();
        auto& emoji = slot.addChild(emoji_util::createNode(ids[i], emojiScale));
        // Relative to the slot: centred across its width and raised a fixed distance from its
        // lower edge.
        emoji.setPosition(slot.getContentSize().width / 2, emojiRaise);
        _emojiNodes[i] = &emoji;
    }
}

// Reads the price again at the tap and buys only if the cost check passes. Nothing turns grey
// here; that happens in updateEmoji once the emoji info arrives.
void SecSeniorBoxShop::tryBuyEmoji() const
{
    const EmojiCostRow& price = PageShopData::getSeniorBoxEmojiData();
    if (checkCost({.key = price.costKey, .num = price.costNum}))
        emoji_data().buyEmoji(PageShopData::getSeniorBoxEmojiType());
}

void SecSeniorBoxShop::updateNomalView()
{
    // Stops at the shorter of the two, so a layout with fewer tiles or a table with fewer passes
    // never reads past the end.
    for (std::size_t i = 0; i < std::min(_passes.size(), std::size(passes)); ++i) {
        ShopItem& tile = *_passes[i];
        const Pass& pass = passes[i];
        tile.setData({.key = pass.key, .num = 1, .price = priceOf(static_cast<int>(i) + 1)});
        const bool isOwned = pass.isOwned();
        tile.setGray(isOwned);
        // The tiles outlive a redraw, so a pass that has become owned must have its earlier
        // handler replaced by an empty one.
        if (isOwned)
            tile.setOnClick({});
        else
            tile.setOnClick([productId = pass.productId] { server().send(pto::rpc_server_shop_buy{productId, 1}); });
    }
}

} // namespace moru
