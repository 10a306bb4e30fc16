/// What the shop page shows: the order of its sections, the server's timed offers and the fixed price lists.
#pragma once

#include "data/cfg_screen.h"
#include "data/cfg_shop.h"
#include "module/network/pto_pushes.h"
#include "module/pto_data/base_pto_data.h"
#include "module/pto_data/channel_source.h"
#include "module/pto_data/page_shop_const.h"

#include <set>

namespace moru {

namespace host {
class Device;
}
class EmojiData;

template <class Row>
struct ShopOffer {
    int id = 0;
    /// For a daily special, above 0 once it was bought.
    int value = 0;
    /// Never null.
    const Row* info = nullptr;
};

using LimitDiscountOffer = ShopOffer<LimitDiscountRow>;
using DailySpecialOffer = ShopOffer<DailySpecialRow>;

/// A gold pack or a box with its price.
struct BoxPriceEntry {
    int type = 0;
    int pid = 0;
    std::string key;
    int num = 0;
    std::string costKey;
    int costNum = 0;
};

struct RoyalBoxLists {
    std::vector<BoxPriceEntry> nomalShopData;
    std::vector<BoxPriceEntry> bigShopData;
};

struct MarketRecord {
    pto::Value productList;
    pto::Value version;
    pto::Value updateCost;
    /// The second of the next refresh, when there is one.
    std::optional<std::int64_t> updateTime;
    pto::Value freeUpdateNum;
};

/// The callback keys of a section that comes or goes. The index counts from 1.
struct page_shop_panel_insert_item {
    int index;
    ShopSectionId id;
};
struct page_shop_panel_remove_item {
    int index;
    ShopSectionId id;
};

class PageShopData final
    : public BasePtoData<pto::rpc_client_market_limit_discount_info, pto::rpc_client_market_daily_special_info,
                         pto::rpc_client_market_info, page_shop_panel_insert_item, page_shop_panel_remove_item> {
public:
    /// The product lists sold are those of the channel that `channel` gives.
    PageShopData(pto::HandlerRegistry& handlers, const EmojiData& emoji, const host::Device& clock,
                 ChannelSource channel = currentChannel);

    /// In the order of the page, which the ranks of cfg_page_shop_overview give.
    std::vector<ShopSectionId> getOpenShopList() const;
    void insertShopId(ShopSectionId id);
    void removeShopId(ShopSectionId id);

    const std::optional<LimitDiscountOffer>& getLimitDiscountShopInfo() const { return _limitDiscount; }
    const std::vector<DailySpecialOffer>& getDailySpecialShopInfo() const { return _dailySpecials; }
    /// Whether the server still offers it unbought. A box's detail opened before the server said otherwise asks.
    bool isLimitDiscountForSale(int id) const;
    bool isDailySpecialForSale(int id) const;
    /// Seconds; negative once the time has passed.
    std::int64_t getLimitDiscountLeftTime() const;
    std::int64_t getDailySpecialLeftTime() const;
    /// Null before the first message about that market.
    const MarketRecord* getMarketRecord(int marketType) const;

    /// The store product that sells bundles of that type.
    static std::optional<std::string> getLimitDiscountShopProduct(int discountType);
    /// Empty for an unknown product.
    static ItemList getRewardByProduct(std::string_view productId);
    /// Ascending by pid.
    static RoyalBoxLists getRoyalBoxCfgData();
    static std::vector<BoxPriceEntry> getGoldBoxCfgData();
    /// Diamonds are sold as store products, so this list is empty.
    static std::vector<BoxPriceEntry> getDiamondsBoxCfgData() { return {}; }
    /// Empty, with a log line, when the channel names a market that cfg_market lacks.
    const std::vector<std::string>& getDiamondsBoxProductList() const;
    /// Both count from 1 and throw std::out_of_range past the end.
    const std::string& getDiamondsBoxProductByIndex(int index) const;
    const std::string& getSeniorBoxProductByIndex(int index) const;

    static int getSeniorBoxEmojiType() { return 1; }
    static const EmojiCostRow& getSeniorBoxEmojiData();
    bool getSeniorBoxEmojiIsBuy() const;

    void onCleanUp();

private:
    void rpc_client_market_limit_discount_info(const pto::rpc_client_market_limit_discount_info& message);
    void rpc_client_market_daily_special_info(const pto::rpc_client_market_daily_special_info& message);
    void rpc_client_market_info(const pto::rpc_client_market_info& message);
    std::int64_t endTimeOf(const std::vector<pto::Offer>& offers) const;
    /// From 1; 0 for a section that is not open.
    int positionOf(ShopSectionId id) const;

    const EmojiData& _emoji;
    const host::Device& _clock;
    const ChannelSource _channel;
    std::set<ShopSectionId> _openSections;
    std::optional<LimitDiscountOffer> _limitDiscount;
    std::int64_t _limitDiscountEndTime = 0;
    std::vector<DailySpecialOffer> _dailySpecials;
    std::int64_t _dailySpecialRefreshTime = 0;
    std::map<int, MarketRecord> _markets;
    Subscription _onReenter = onReenterGame([this] { onCleanUp(); });
};

PageShopData& page_shop_data();

} // namespace moru
