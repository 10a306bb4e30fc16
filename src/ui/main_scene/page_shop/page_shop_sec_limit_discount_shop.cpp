/*
 * Draws the limited bundle of the shop store and sells it for money. The constructor and each info
 * message call refreshView, which hands the offer to setData and starts the countdown; when that
 * ends, it asks the server for new info. setData takes down the old bundle, fills in texts and
 * rewards, and registers a buy handler only for an unbought bundle that has a product. It also
 * keeps in _boxKey the content that the info button opens.
 */
#include "ui/main_scene/page_shop/page_shop_sec_limit_discount_shop.h"

#include "module/channel/product_tool.h"
#include "module/network/server_stubs.h"
#include "module/pto_data/shop_data.h"
#include "tool/language.h"
#include "tool/logger.h"
#include "ui/prefab/base_prefab.h"
#include "ui/tool/tweens.h"

#include <cmath>

namespace moru {
namespace {

constexpr double tileWidth = 220;
constexpr double tileHeight = 310;
/// The room between two rewards, before scaling.
constexpr double tileGap = 200;
constexpr double rewardsRaise = 20;
constexpr int separatorZ = 999;

// Turns the percentage still to be paid into the percentage taken off: 30 gives "70%↓". From 100
// upwards the result is held at "0%↓", so it is never negative.
std::string discountText(int dicount)
{
    const int off = static_cast<int>(std::floor(100.0 - dicount));
    return T("%s%%↓", off > 0 ? off : 0);
}

/// The card with all that is on it, so that a bought bundle shows no bright price.
void setGrayAll(host::Node& node, bool gray)
{
    // The node comes first, then its children at every depth, so one call on the card also reaches
    // what lies inside its reward tiles.
    gUITool::setSpriteGray(node, gray);
    for (const host::NodePtr& child : node.getChildren())
        setGrayAll(*child, gray);
}

} // namespace

SecLimitDiscountShop::SecLimitDiscountShop() : ShopSection("pnl_limit_discount_shop")
{
    refreshView();
}

void SecLimitDiscountShop::initEvent()
{
    onClick("spbtnInfo", [this] { openInfo(); }, {.isSwallowTouch = false});
}

void SecLimitDiscountShop::regEvent()
{
    listen(page_shop_data().regPtoCallBack<pto::rpc_client_market_limit_discount_info>([this] { refreshView(); }));
}

void SecLimitDiscountShop::refreshView()
{
    const PageShopData& store = page_shop_data();
    // A missing offer is passed on too, so that setData takes down the bundle shown before.
    setData(store.getLimitDiscountShopInfo());
    gTimeTool::downCount(_textTime, static_cast<double>(store.getLimitDiscountLeftTime()), {}, {},
                         [] { server().send(pto::rpc_server_market_limit_discount_info{}); });
}

void SecLimitDiscountShop::setData(const std::optional<LimitDiscountOffer>& offer)
{
    // The old tiles and the old buy handler go before the new offer is looked at. The early return
    // below therefore leaves neither rewards nor a working buy button behind.
    clearRewards();
    _buyButton.unregister();
    _data = offer;
    if (!offer || offer->info->rewardList.empty()) {
        // Without content openInfo returns at once, so the info button does nothing.
        _boxKey.reset();
        return;
    }
    const LimitDiscountRow& info = *offer->info;
    const std::optional<std::string> product = PageShopData::getLimitDiscountShopProduct(info.type);
    // The price is looked up only if the type has a product. Without a price the price texts below
    // are emptied, so none stays from an earlier bundle.
    const std::optional<double> price = product ? gProtuctTool::getShowPrice(*product) : std::nullopt;
    if (!price)
        gLogger::warn(T("bundle %s: no price for its product type %s", offer->id, info.type));

    widget<host::Label>("textGiftName").setString(info.limitDiscountName);
    widget<host::Label>("textnumMultiple").setString(T("X%s", info.multiple));
    widget<host::Label>("textMultiplePrice").setString(discountText(info.dicount));
    widget<host::Label>("textnumPrice").setString(price ? T("%s", *price) : "");
    widget<host::Label>("textPriceUnit").setString(price ? gProtuctTool::getSymbol() : "");
    // The price before the discount is worked back from the current one: 6 at a dicount of 30
    // gives 6 / 30 * 100, shown as 20.00. A dicount of 0 would divide by zero, so the text is then
    // empty.
    widget<host::Label>("textnumPrePrice")
        .setString(price && info.dicount > 0 ? T("%.2f", *price / info.dicount * 100) : "");

    placeRewards(info.rewardList);
    // The first box among the rewards is what the info button shows; without a box it shows the
    // whole reward list.
    const auto box =
        std::ranges::find_if(info.rewardList, [](const ItemAmount& item) { return item_key::isBoxReward(item.key); });
    _boxKey =
        box != info.rewardList.end() ? RewardBoxDetail::Content(box->key) : RewardBoxDetail::Content(info.rewardList);

    const bool isBought = offer->value > 0;
    // This comes after placeRewards so that the new tiles are greyed with the card. It also runs
    // with false, which gives a card greyed for an earlier bundle its colour back.
    setGrayAll(_spbtnBox, isBought);
    if (!isBought && product)
        _buyButton = gUITool::registerButton(_spbtnBox,
                                             [this, productId = *product] {
                                                 // The handler reads the offer held at the time of
                                                 // the tap, and buys only while that one is unbought.
                                                 if (_data && _data->value <= 0)
                                                     shop_data().buy(productId);
                                             },
                                             {.isSwallowTouch = false});
}

void SecLimitDiscountShop::clearRewards()
{
    for (ShopItem2* tile : _itemList) {
        // Whoever takes it from the pool next expects it in colour.
        setGrayAll(*tile, false);
        PrefabPool::getInstance().recyle(*tile);
    }
    // The tiles are back in the pool, so their pointers must not be kept. placeRewards also relies
    // on the empty list to recognise its first tile.
    _itemList.clear();
    for (host::Node* separator : _separators)
        separator->removeFromParent();
    _separators.clear();
}

void SecLimitDiscountShop::placeRewards(const ItemList& rewards)
{
    const host::Size box = _spbtnBox.getContentSize();
    double scale = 1;
    double pitch = 0;
    const auto n = static_cast<double>(rewards.size());
    for (const ItemAmount& reward : rewards) {
        auto tile = PrefabPool::getInstance().get<ShopItem2>();
        if (_itemList.empty()) {
            const host::Size size = tile->getSize();
            // The first tile sets scale and pitch for the whole row. The smaller ratio makes it
            // fit both ways: a tile of 440 by 400 gives min(0.5, 0.775) = 0.5, and a pitch of (440
            // + 200) * 0.5 = 320.
            scale = std::min(tileWidth / size.width, tileHeight / size.height);
            pitch = (size.width + tileGap) * scale;
        }
        tile->setData(reward.key, reward.num);
        if (item_key::isBoxReward(reward.key))
            tile->hideAll();
        tile->setScale(scale);
        // Counting from 1 centres the row on the card. With three tiles (n + 1) / 2 is 2, so the
        // offsets are -pitch, 0 and +pitch; with two it is 1.5, which puts them half a pitch to
        // either side.
        const double i = static_cast<double>(_itemList.size()) + 1;
        tile->setPosition(box.width / 2 + (i - (n + 1) / 2) * pitch, box.height / 2 + rewardsRaise);
        _itemList.push_back(&_spbtnBox.addChild(tile));
    }
    // Each separator sits midway between two neighbours, starting from the second tile, so three
    // tiles get two separators and a single tile gets none.
    for (std::size_t i = 1; i < _itemList.size(); ++i) {
        auto& separator =
            _spbtnBox.addChild(host::make<host::Sprite>("sprite/page_shop/limit_discount_add_res.png"), separatorZ);
        separator.setPosition((_itemList[i - 1]->getPosition() + _itemList[i]->getPosition()) / 2);
        _separators.push_back(&separator);
    }
}

void SecLimitDiscountShop::openInfo() const
{
    if (!_boxKey || !_data)
        return;
    // A bought bundle still shows what it held, but there is nothing left to buy.
    if (_data->value > 0) {
        RewardBoxDetail::open(*_boxKey, {.key = cost_key::MONEY});
        return;
    }
    // An unbought bundle opens with a buy action as well, made from the store's for-sale check and
    // a request that carries the id of the current offer.
    RewardBoxDetail::open(*_boxKey, {.key = cost_key::MONEY},
                          buyWhileForSale(&PageShopData::isLimitDiscountForSale,
                                          pto::rpc_server_market_limit_discount_buy{_data->id}, "bundle"));
}

} // namespace moru
