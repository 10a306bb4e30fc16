/*
 * Combines three server messages with the config tables into what the shop page reads. Each
 * message handler turns the relative times it receives into clock moments, stores its own part of
 * the state and only then calls the listeners, so they read the new values. The open sections are
 * a separate state that no message touches: insertShopId and removeShopId change it and report
 * positions in rank order. The price and product lists are not kept here but looked up in the
 * tables on each call.
 */
#include "module/pto_data/page_shop_data.h"

#include "data/cfg_channel.h"
#include "host/device/device.h"
#include "module/network/handler_registry.h"
#include "module/pto_data/emoji_data.h"
#include "tool/language.h"
#include "tool/logger.h"

#include <algorithm>

namespace moru {
namespace {

/// The offers that the table knows, in their order.
template <class Row>
std::vector<ShopOffer<Row>> knownOffers(const std::vector<pto::Offer>& offers, const CfgList<Row>& table)
{
    // An offer without a row is left out here, so info is never null in the result and later code
    // dereferences it unchecked. The pointers lead into the table, whose rows must outlive the
    // offers.
    std::vector<ShopOffer<Row>> known;
    for (const pto::Offer& offer : offers)
        if (const Row* row = table.find(offer.k))
            known.push_back({.id = offer.k, .value = offer.v, .info = row});
    return known;
}

std::vector<BoxPriceEntry> priceList(const auto& isWanted)
{
    std::vector<BoxPriceEntry> entries;
    for (const auto& [pid, row] : loadCfg<cfg_shop_market>())
        if (isWanted(row))
            entries.push_back({row.type, pid, row.rewardType, row.rewardAmount, row.costType, row.costAmount});
    return entries;
}

/// A channel's market id may be one that the table lacks, as when one of the two was patched without the other.
const std::vector<std::string>& productsOf(int marketId)
{
    // Callers get a reference, so the empty result needs an object that outlives the call.
    static const std::vector<std::string> none;
    if (const MarketRow* market = loadCfg<cfg_market>().find(marketId))
        return market->product_id;
    gLogger::error(T("the channel's market %s is not in cfg_market; its products are not sold", marketId));
    return none;
}

constexpr ShopSectionId allSections[] = {
    ShopSectionId::SEC_LIMIT_DISCOUNT_SHOP, ShopSectionId::SEC_DAILY_SPECIAL_PRICE_SHOP,
    ShopSectionId::SEC_ROYAL_BOX_SHOP,      ShopSectionId::SEC_GOLD_BOX_SHOP,
    ShopSectionId::SEC_SENIOR_BOX_SHOP,     ShopSectionId::SEC_DIAMONDS_BOX_SHOP,
    ShopSectionId::SEC_SHOP_BOTTOM,
};

/// Every section, in the order of the ranks. The table is read once, so the order is fixed once, when it is first
/// needed: a store is made before the tables are patched, and must not read them sooner.
const std::vector<ShopSectionId>& rankedSections()
{
    static const std::vector<ShopSectionId> order = [] {
        std::vector<ShopSectionId> sections(std::begin(allSections), std::end(allSections));
        const auto& ranks = loadCfg<cfg_page_shop_overview>();
        // Sections of equal rank keep their order in allSections: ranks 2, 1, 2 for the first
        // three put the second in front, then the first and the third.
        std::ranges::stable_sort(sections, {}, [&](ShopSectionId id) { return ranks.at(static_cast<int>(id)).rank; });
        return sections;
    }();
    return order;
}

} // namespace

// All sections start open. They come from allSections, not rankedSections(), so filling the set
// reads no table; its own order does not matter, since getOpenShopList goes by rank.
PageShopData::PageShopData(pto::HandlerRegistry& handlers, const EmojiData& emoji, const host::Device& clock,
                           ChannelSource channel)
    : _emoji(emoji), _clock(clock), _channel(std::move(channel)),
      _openSections(std::begin(allSections), std::end(allSections))
{
    handlers.add(*this, &PageShopData::rpc_client_market_limit_discount_info);
    handlers.add(*this, &PageShopData::rpc_client_market_daily_special_info);
    handlers.add(*this, &PageShopData::rpc_client_market_info);
}

std::vector<ShopSectionId> PageShopData::getOpenShopList() const
{
    std::vector<ShopSectionId> open;
    std::ranges::copy_if(rankedSections(), std::back_inserter(open),
                         [this](ShopSectionId id) { return _openSections.contains(id); });
    return open;
}

void PageShopData::insertShopId(ShopSectionId id)
{
    // The position is worked out after the insertion, so it counts the new section itself: one
    // that lands between two open ones is reported at 2. A section already open causes no
    // callback.
    if (_openSections.insert(id).second)
        doPtoCallBack(page_shop_panel_insert_item{positionOf(id), id});
}

void PageShopData::removeShopId(ShopSectionId id)
{
    // Has to be read before the erase, because positionOf gives 0 for a section that is no longer
    // open.
    const int position = positionOf(id);
    if (_openSections.erase(id) > 0)
        doPtoCallBack(page_shop_panel_remove_item{position, id});
}

bool PageShopData::isLimitDiscountForSale(int id) const
{
    return _limitDiscount && _limitDiscount->id == id && _limitDiscount->value <= 0;
}

bool PageShopData::isDailySpecialForSale(int id) const
{
    return std::ranges::any_of(_dailySpecials,
                               [id](const DailySpecialOffer& offer) { return offer.id == id && offer.value <= 0; });
}

std::int64_t PageShopData::getLimitDiscountLeftTime() const
{
    return _limitDiscountEndTime - _clock.time();
}

std::int64_t PageShopData::getDailySpecialLeftTime() const
{
    return _dailySpecialRefreshTime - _clock.time();
}

const MarketRecord* PageShopData::getMarketRecord(int marketType) const
{
    // A later message overwrites the record in place, so the pointer stays valid until onCleanUp
    // clears the map.
    const auto market = _markets.find(marketType);
    return market == _markets.end() ? nullptr : &market->second;
}

std::optional<std::string> PageShopData::getLimitDiscountShopProduct(int discountType)
{
    return loadCfg<cfg_sec_limit_discount_shop_product>().productOf(discountType);
}

ItemList PageShopData::getRewardByProduct(std::string_view productId)
{
    const ProductRow* row = loadCfg<cfg_ios_iap>().find(productId);
    return row ? row->product : ItemList();
}

RoyalBoxLists PageShopData::getRoyalBoxCfgData()
{
    const auto boxes = [](bool isBig) {
        return priceList(
            [=](const ShopMarketRow& row) { return row.type == ShopMarketRow::BOX && row.isBig == isBig; });
    };
    return {.nomalShopData = boxes(false), .bigShopData = boxes(true)};
}

std::vector<BoxPriceEntry> PageShopData::getGoldBoxCfgData()
{
    return priceList([](const ShopMarketRow& row) { return row.type == ShopMarketRow::GOLD_PACK; });
}

const std::vector<std::string>& PageShopData::getDiamondsBoxProductList() const
{
    return productsOf(_channel().market);
}

const std::string& PageShopData::getDiamondsBoxProductByIndex(int index) const
{
    // Index 1 is the first product. An index of 0 throws too, since -1 turns into a huge unsigned
    // position for at().
    return getDiamondsBoxProductList().at(index - 1);
}

const std::string& PageShopData::getSeniorBoxProductByIndex(int index) const
{
    return productsOf(_channel().senior).at(index - 1);
}

const EmojiCostRow& PageShopData::getSeniorBoxEmojiData()
{
    return loadCfg<cfg_emoji_cost>().at(getSeniorBoxEmojiType());
}

bool PageShopData::getSeniorBoxEmojiIsBuy() const
{
    return std::ranges::count(_emoji.emojiTypeList(), getSeniorBoxEmojiType()) > 0;
}

void PageShopData::onCleanUp()
{
    _limitDiscount.reset();
    _dailySpecials.clear();
    _dailySpecialRefreshTime = 0;
    _markets.clear();
}

void PageShopData::rpc_client_market_limit_discount_info(const pto::rpc_client_market_limit_discount_info& message)
{
    // There is room for one limited discount, so the first offer with a row is taken: if 90 is
    // unknown and 12 known, 12 is kept. Without one the discount is cleared.
    const auto offers = knownOffers(message.offers, loadCfg<cfg_sec_limit_discount_shop>());
    _limitDiscount = offers.empty() ? std::nullopt : std::optional(offers.front());
    _limitDiscountEndTime = endTimeOf(message.offers);
    doPtoCallBack(message);
}

void PageShopData::rpc_client_market_daily_special_info(const pto::rpc_client_market_daily_special_info& message)
{
    _dailySpecials = knownOffers(message.offers, loadCfg<cfg_sec_daily_special_shop>());
    // Ordered by showLevel, then by id, whatever order the server sent: level 2 id 7, level 1 id 9
    // and level 1 id 4 become 4, 9, 7.
    std::ranges::sort(_dailySpecials, {},
                      [](const DailySpecialOffer& offer) { return std::pair(offer.info->showLevel, offer.id); });
    _dailySpecialRefreshTime = endTimeOf(message.offers);
    doPtoCallBack(message);
}

void PageShopData::rpc_client_market_info(const pto::rpc_client_market_info& message)
{
    // -1 marks a market without a refresh and leaves updateTime empty; 0 is a real time and means
    // now.
    const bool refreshes = message.secondsToRefresh != -1;
    _markets[message.marketType] = {
        .productList = message.productList,
        .version = message.version,
        .updateCost = message.updateCost,
        .updateTime = refreshes ? std::optional(_clock.time() + message.secondsToRefresh) : std::nullopt,
        .freeUpdateNum = message.freeUpdateNum,
    };
    doPtoCallBack(message);
}

std::int64_t PageShopData::endTimeOf(const std::vector<pto::Offer>& offers) const
{
    // The first offer's time stands for the whole message. Without offers the result is the
    // current second, so the time left starts at 0.
    return _clock.time() + (offers.empty() ? 0 : offers.front().time);
}

int PageShopData::positionOf(ShopSectionId id) const
{
    const auto sections = getOpenShopList();
    const auto section = std::ranges::find(sections, id);
    return section == sections.end() ? 0 : static_cast<int>(section - sections.begin()) + 1;
}

} // namespace moru
