/*
 * Shows what a box or a list of items holds, and what opening or buying it costs. Content is
 * either a box key, whose rewards are looked up, or an explicit list, which is sorted into cards
 * and currency. The result fills a header, a button and a set of cells at fixed places that depend
 * on how many cards there are. Entries of a kind that has chances also get a tip button that opens
 * the bubble of chances. Confirming closes the detail, checks the cost and then runs the caller's
 * callback.
 */
#include "ui/main_scene/pop_layer/reward_box_detail_panel.h"

#include "tool/language.h"
#include "ui/item/item_box_reward.h"
#include "ui/main_scene/pop_layer/rate_ball_show_pop_layer.h"
#include "ui/tool/item_tool.h"

#include <algorithm>

namespace moru {
namespace {

using Content = RewardBoxDetail::Content;
using Places = std::vector<host::Vec2>;

bool isCard(const ItemAmount& item)
{
    return item_key::isMoru(item.key) || item_key::isRandomMoru(item.key);
}

// Items of an explicit list that are neither card nor currency get no cell.
BoxContents getRewardList(const Content& content)
{
    if (const auto* boxKey = std::get_if<std::string>(&content))
        return gItemTool::getItemContainAllReward(*boxKey);

    BoxContents lists;
    for (const ItemAmount& item : std::get<ItemList>(content)) {
        if (isCard(item))
            lists.main.push_back({.key = item.key, .num = item.num});
        else if (item_key::isCurrency(item.key))
            lists.currency.push_back({.key = item.key, .num = item.num, .isBig = true});
    }
    return lists;
}

// A box stands for itself in the header. A list is represented by its first card, wherever that
// stands, and without a card by its first item.
std::string headerKey(const Content& content)
{
    if (const auto* boxKey = std::get_if<std::string>(&content))
        return *boxKey;
    const auto& items = std::get<ItemList>(content);
    if (const auto card = std::ranges::find_if(items, isCard); card != items.end())
        return card->key;
    return items.empty() ? "" : items.front().key;
}

host::Vec2 currencyPlace(std::size_t cards)
{
    // With one or two cards beside it, the currency can sit further right, since those cards use
    // only the column at 390. More cards also take the column at 240, so it moves left to -10.
    return {cards == 1 || cards == 2 ? 125.0 : -10.0, -20};
}

/// Cards beyond the last place are not shown.
Places cardPlaces(std::size_t cards, bool hasCurrency)
{
    // The rows lie at heights 110 and 0, and a single card sits midway at 55. There may be more
    // places than cards: three cards with currency get four places and fill the first three. The
    // caller stops at the smaller of the two counts.
    if (hasCurrency) {
        if (cards <= 2)
            return cards == 1 ? Places{{390, 55}} : Places{{390, 110}, {390, 0}};
        return {{240, 110}, {540, 110}, {240, 0}, {540, 0}};
    }
    if (cards <= 2)
        return cards == 1 ? Places{{240, 55}} : Places{{105, 55}, {390, 55}};
    if (cards <= 4)
        return {{105, 110}, {390, 110}, {105, 0}, {390, 0}};
    return {{-30, 110}, {240, 110}, {540, 110}, {-30, 0}, {240, 0}, {540, 0}};
}

/// Above the tip button, without the opening animation, which would hide what it points at.
void registerBtnTip(host::Node& tip, std::vector<BoxEntry> entries)
{
    // The chances are held by value, because the lists they come from do not outlive setData. The
    // position is worked out at the click, so it fits wherever the button is by then.
    gUITool::registerButton(tip, [&tip, entries = std::move(entries)] {
        const host::Size size = tip.getContentSize();
        const host::Vec2 top = tip.convertToWorldSpace({size.width / 2, size.height});
        RateBallShowPanel::open(entries, top.x, top.y);
    });
}

/// These must be reached, but are not spent.
bool isRequirement(std::string_view costKey)
{
    return costKey == cost_key::WIN_NUM || costKey == cost_key::QX_CARD_NUM || costKey == item_key::HONOR;
}

} // namespace

RewardBoxDetail::RewardBoxDetail() : BasePopLayer({.csbPath = "csb/view_node/view_reward_box_detail.csb"}) {}

void RewardBoxDetail::open(const Content& content, Cost cost, Callback onConfirm)
{
    // A key that is not a box opens nothing. Explicit lists are not checked.
    if (const auto* key = std::get_if<std::string>(&content); key && !item_key::isBoxReward(*key))
        return;
    const auto detail = host::make<RewardBoxDetail>();
    // Filling the detail uses _openButton, which initEvent sets, so initEvent must have run before
    // this call.
    detail->setData(content, std::move(cost), std::move(onConfirm));
    detail->popUp();
}

void RewardBoxDetail::setData(const Content& content, Cost cost, Callback onConfirm)
{
    // Both are stored first because updateButton reads them.
    _cost = std::move(cost);
    _onConfirm = std::move(onConfirm);
    setBoxIcon(content);
    updateButton();
    updateCells(getRewardList(content));
}

void RewardBoxDetail::initEvent()
{
    _openButton = onClick("imgbtnOpen", [this] { confirm(); });
}

void RewardBoxDetail::setBoxIcon(const Content& content)
{
    const ItemInfo info = gItemTool::getItemInfo(headerKey(content));
    widget<host::Sprite>("spBoxIcon").setTexture(info.icon);
    widget<host::Label>("textName").setString(info.name);
}

void RewardBoxDetail::updateButton()
{
    const bool isMoney = _cost.key == cost_key::MONEY;
    // An amount with an icon appears only for a cost above 0 that is neither money nor a mere
    // requirement. In the other cases a word takes its place, for buying or for opening.
    const bool showsCost = _cost.num > 0 && !isMoney && !isRequirement(_cost.key);

    auto& textCostDesc = widget<host::Label>("textCostDesc");
    auto& textnumCost = widget<host::Label>("textnumCost");
    auto& imgCostIcon = widget<host::Sprite>("imgCostIcon");
    textCostDesc.setVisible(!showsCost);
    textnumCost.setVisible(showsCost);
    imgCostIcon.setVisible(showsCost);
    if (showsCost) {
        textnumCost.setString(std::to_string(_cost.num));
        imgCostIcon.setTexture(gItemTool::getItemInfo(_cost.key).icon);
    } else {
        textCostDesc.setString(isMoney ? T("购买") : T("开启"));
    }
    // A purchase with nothing behind it can no longer be made; the detail then only shows what it held.
    _openButton.setEnable(!isMoney || _onConfirm);
}

void RewardBoxDetail::updateCells(const BoxContents& lists)
{
    const auto addCell = [&](const BoxEntry& entry, host::Vec2 place) {
        auto& cell = _pnlInner.add<BoxRewardItem>();
        cell.setData(entry);
        cell.setPosition(place);
        // The tip depends on the kind of the entry: one whose kind has no list of chances, or an
        // empty one, gets no button.
        if (const auto* chances = lists.ofKind(entry.kind); chances && !chances->empty())
            registerBtnTip(cell.spbtnTip(), *chances);
    };

    // Old cells go first, so that a second setData replaces them instead of stacking new ones on
    // top.
    _pnlInner.removeAllChildren();
    const bool hasCurrency = !lists.currency.empty();
    // Only the first currency gets a cell, as there is a single place for it.
    if (hasCurrency)
        addCell(lists.currency.front(), currencyPlace(lists.main.size()));
    const Places places = cardPlaces(lists.main.size(), hasCurrency);
    for (std::size_t index = 0; index < std::min(lists.main.size(), places.size()); ++index)
        addCell(lists.main[index], places[index]);
}

void RewardBoxDetail::confirm()
{
    // A further click while the detail is closing must not run the callback twice.
    if (isClosing())
        return;
    popDown();
    // The detail closes whether or not the cost is met; the callback runs only if checkCost agrees
    // and one was given.
    if (checkCost(_cost) && _onConfirm)
        _onConfirm();
}

} // namespace moru
