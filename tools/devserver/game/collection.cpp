/*
 * Changes what a player owns and uses: card levels, decks, emoji packs and skins. Requests are
 * checked against the config tables and the player's own collection, then paid for where there is
 * a price, and only then is the collection changed and pushed. Decks are numbered from 1 in
 * requests and in the player's deckIndex.
 */
#include "devserver/game/collection.h"

#include "battle_logic/battle_const.h"
#include "data/cfg_collection.h"
#include "data/cfg_moru.h"
#include "data/cfg_screen.h"
#include "devserver/game/inventory.h"

#include <set>

namespace moru::devserver {
namespace {

constexpr int EXP_PER_CARD_LEVEL = 5;

void requireDeck(const Player& player, int deckIndex)
{
    require(deckIndex >= 1 && deckIndex <= std::ssize(player.decks), "没有这个卡组");
}

bool ownsSkin(const Player& player, int skinId)
{
    // Skin 0 stands for wearing none and counts as owned by everybody, so using it does the same
    // as cancelling.
    return skinId == 0 || contains(player.skins, skinId);
}

} // namespace

void handle(Player& player, const pto::rpc_server_moru_upgrade& request)
{
    require(player.cards.contains(request.qxType), "还没有获得这个摩露");
    pto::Card& card = player.cards.at(request.qxType);
    const MoruQualityRow& quality = loadCfg<cfg_moru_quality>().at(loadCfg<cfg_moru>().at(card.qxType).quality);
    // Must come before the costs are read, since value() needs a cost to exist for the current
    // level.
    require(card.lv < quality.maxLv(), "已经满级了");
    // Gold and spare cards go into one payment, priced by the level before the upgrade.
    pay(player, {{item_key::GOLD, quality.costGold(card.lv).value()},
                 {item_key::ofMoru(card.qxType), quality.costNum(card.lv).value()}});
    ++card.lv;
    // Uses the new level: going from 5 to 6 gives 6 * 5 = 30 exp.
    player.profile.exp += card.lv * EXP_PER_CARD_LEVEL;
    player.pushProfile();
    player.pushCards();
}

void handle(Player& player, const pto::rpc_server_moru_set_deck& request)
{
    requireDeck(player, request.deckIndex);
    const std::set<int> types(request.ballList.begin(), request.ballList.end());
    // Both sizes are needed: 1, 2, 3, 4, 4 has five entries but four types, and 1, 2, 3, 4, 5, 5
    // has five types but six entries.
    require(request.ballList.size() == MAX_MORU_TEMPLATE_NUM && types.size() == MAX_MORU_TEMPLATE_NUM,
            "卡组需要五个不同的摩露");
    for (const int qxType : types)
        require(player.cards.contains(qxType), "还没有获得这个摩露");
    // Stores the list as requested, because the set has lost the player's order.
    player.decks[toIndex(request.deckIndex)].ballList = request.ballList;
    player.pushDecks();
}

void handle(Player& player, const pto::rpc_server_moru_switch_deck& request)
{
    requireDeck(player, request.deckIndex);
    player.deckIndex = request.deckIndex;
    player.pushDecks();
}

void handle(Player& player, const pto::rpc_server_emoji_buy& request)
{
    const EmojiCostRow* price = loadCfg<cfg_emoji_cost>().find(request.emojiType);
    require(price != nullptr, "没有这个商品");
    require(!contains(player.emojiPacks, request.emojiType), "已经购买过了");
    pay(player, {{price->costKey, price->costNum}});
    player.emojiPacks.push_back(request.emojiType);
    player.pushEmoji();
}

void handle(Player& player, const pto::rpc_server_fight_skin_use& request)
{
    require(ownsSkin(player, request.skinId), "还没有获得这个皮肤");
    player.skinInUse = request.skinId;
    player.pushSkins();
}

void handle(Player& player, const pto::rpc_server_fight_skin_cancel_use& /*request*/)
{
    player.skinInUse = 0;
    player.pushSkins();
}

void handle(Player& player, const pto::rpc_server_fight_skin_buy& request)
{
    const SkinRow* skin = loadCfg<cfg_skin>().find(request.skinId);
    // An unknown skin and a locked one get the same answer; the null test comes first so that the
    // row can be read.
    require(skin && !skin->isLock, "准备中!");
    require(!ownsSkin(player, request.skinId), "已经购买过了");
    // Honour is shown, not spent.
    if (skin->need == item_key::HONOR)
        require(player.profile.honor >= skin->needNum, "您的荣誉不足!");
    else
        pay(player, {{skin->need, skin->needNum}});
    // Added only after the honour check or payment, so a skin that cannot be afforded is not
    // handed over.
    player.skins.push_back(request.skinId);
    player.pushSkins();
}

} // namespace moru::devserver
