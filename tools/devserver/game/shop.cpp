/*
 * Draws the day's offers and carries out purchases, with the state of both kept in player.day.
 * Each purchase first passes its require checks, then pays where in-game currency is due, and then
 * grants the goods. Requests that name a product id all end in sellProduct, which also recognises
 * the day's bundle. Changes to specials or bundle are pushed to the client afterwards.
 */
#include "devserver/game/shop.h"

#include "data/cfg_channel.h"
#include "data/cfg_shop.h"
#include "devserver/game/inventory.h"

namespace moru::devserver {
namespace {

constexpr int PRICED_SPECIALS = 5;
constexpr const char* NO_SUCH_GOODS = "没有这个商品";
constexpr const char* ALREADY_BOUGHT = "已经购买过了";

void sellBundle(Player& player)
{
    Offer& offer = player.day.bundle;
    require(!offer.isBought, ALREADY_BOUGHT);
    // Marked before the push, so that the client is shown the bundle as bought.
    offer.isBought = true;
    grant(player, loadCfg<cfg_sec_limit_discount_shop>().at(offer.id).rewardList);
    player.pushBundle();
}

void sellProduct(Player& player, const std::string& productId)
{
    // The product id belongs to the bundle's type, not to its own id. It is compared before the
    // general product table is searched, so that the day's bundle goes through its bought check.
    const int bundleType = loadCfg<cfg_sec_limit_discount_shop>().at(player.day.bundle.id).type;
    if (productId == loadCfg<cfg_sec_limit_discount_shop_product>().productOf(bundleType)) {
        sellBundle(player);
        return;
    }
    const ProductRow* row = loadCfg<cfg_ios_iap>().find(productId);
    require(row && !row->product.empty(), NO_SUCH_GOODS);
    // Refuses only products that contain the token of a pass the player already holds; for others
    // the amount is 0 and the sale goes on.
    require(!player.honorTrack.hasPass || amountOf(row->product, item_key::ROYAL_TOKEN) == 0, ALREADY_BOUGHT);
    require(!player.cooperation.hasPass || amountOf(row->product, item_key::TEAM_TOKEN) == 0, ALREADY_BOUGHT);
    grant(player, row->product);
}

} // namespace

std::vector<Offer> drawSpecials(Dice& dice)
{
    const auto& table = loadCfg<cfg_sec_daily_special_shop>();
    std::vector<Offer> free;
    std::vector<Offer> priced;
    // Ids are taken to run from 1 to the table's size without gaps, as in drawBundle. Rows that
    // cost 0 go to the free pool, the rest to the priced one.
    for (int id = 1; id <= table.size(); ++id)
        (table.at(id).costNum == 0 ? free : priced).push_back({id});
    std::vector<Offer> offers = dice.pickSome(priced, PRICED_SPECIALS);
    // The free offer comes last, after the priced ones.
    offers.push_back(dice.pick(free));
    return offers;
}

Offer drawBundle(Dice& dice)
{
    return {dice.roll(1, loadCfg<cfg_sec_limit_discount_shop>().size())};
}

void handle(Player& player, const pto::rpc_server_market_buy& request)
{
    const ShopMarketRow* goods = loadCfg<cfg_shop_market>().find(request.id);
    // The row must belong to the market the client named. Price and reward are those of one piece,
    // hence the count of 1.
    require(goods && goods->type == request.marketType && request.count == 1, NO_SUCH_GOODS);
    pay(player, {{goods->costType, goods->costAmount}});
    grant(player, {{goods->rewardType, goods->rewardAmount}});
}

void handle(Player& player, const pto::rpc_server_market_daily_special_info& /*request*/)
{
    player.pushSpecials();
}

void handle(Player& player, const pto::rpc_server_market_daily_special_refresh& /*request*/)
{
    // Replaces the whole list, so the bought marks go with the old offers.
    player.day.specials = drawSpecials(player.environment.dice);
    player.pushSpecials();
}

void handle(Player& player, const pto::rpc_server_market_daily_special_buy& request)
{
    // Searches only the offers drawn for this player, so an id that is in the table but not on
    // offer is refused.
    const auto offer = std::ranges::find(player.day.specials, request.id, &Offer::id);
    require(offer != player.day.specials.end(), NO_SUCH_GOODS);
    require(!offer->isBought, ALREADY_BOUGHT);
    const DailySpecialRow& goods = loadCfg<cfg_sec_daily_special_shop>().at(offer->id);
    // Pays before marking, so that a payment that throws leaves the offer open.
    pay(player, {{goods.costType, goods.costNum}});
    offer->isBought = true;
    grant(player, {goods.reward});
    player.pushSpecials();
}

void handle(Player& player, const pto::rpc_server_market_limit_discount_info& /*request*/)
{
    player.pushBundle();
}

void handle(Player& player, const pto::rpc_server_market_limit_discount_buy& request)
{
    // Refuses a bundle that is no longer the current one, for example when the client still shows
    // yesterday's.
    require(request.id == player.day.bundle.id, NO_SUCH_GOODS);
    sellBundle(player);
}

void handle(Player& player, const pto::rpc_server_internal_buy_product& request)
{
    sellProduct(player, request.productId);
}

void handle(Player& player, const pto::rpc_server_shop_buy& request)
{
    require(request.count == 1, NO_SUCH_GOODS);
    sellProduct(player, request.productId);
}

void handle(Player& player, const pto::rpc_server_pay_create_order& request)
{
    // First, so that a refusal too lets the client order again.
    player.send(pto::rpc_client_pay_clear{});
    sellProduct(player, request.productId);
    // Reached only after the sale has gone through, so a refused product gets no order. The id is
    // taken from the server's clock.
    const std::string orderId = "dev-" + std::to_string(player.environment.now.count());
    player.send(pto::rpc_client_pay_create_order{orderId, request.productId});
    player.send(pto::rpc_client_pay_sent{request.productId});
}

} // namespace moru::devserver
