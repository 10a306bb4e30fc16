/*
 * Plays a box layout and then, through a callback, hands the reward to the pop-up that suits it.
 * Both reward pop-ups share a base that sets the title, the closing button and a looping
 * animation. The card pop-up does its whole arrangement in the constructor: it places the cards,
 * then stretches or lowers the panels around them.
 */
#include "ui/main_scene/pop_layer/reward_pop_layers.h"

#include "host/layout/layout.h"
#include "tool/language.h"
#include "tool/logger.h"
#include "ui/item/item_reward_show.h"
#include "ui/tool/item_tool.h"

namespace moru {
namespace {

constexpr const char* openBoxLayout = "csb/view_node/view_open_box.csb";

// Also the width, in cells, within which a shorter row is centred.
constexpr int rowCapacity = 5;
constexpr int mostInOneRow = 3;
constexpr double otherStripHeight = 100;
constexpr double revealInterval = 0.12;

void moveUp(host::Node& node, double distance)
{
    node.setPositionY(node.getPosition().y + distance);
}

} // namespace

OpenBoxPopLayer::OpenBoxPopLayer() : CelebrationPopLayer(openBoxLayout, "spbtnBox") {}

void OpenBoxPopLayer::open(RewardShow reward)
{
    const auto box = host::make<OpenBoxPopLayer>();
    // The callback owns the reward, since the parameter is gone once open() returns. Cards take
    // precedence, and a reward with neither cards nor item opens no second pop-up.
    box->setCallBack([reward = std::move(reward)] {
        if (!reward.cards.empty())
            RewardShowPopLayer::open(reward.cards, reward.other);
        else if (reward.other)
            RewardShowPopLayer1::open(*reward.other);
    });
    box->popUp();
}

void OpenBoxPopLayer::onOpened()
{
    CelebrationPopLayer::onOpened();
    viewNode().runAction(host::loadTimeline(openBoxLayout).play("default"));
}

BaseRewardPopLayer::BaseRewardPopLayer(std::string_view csbPath) : BasePopLayer({.csbPath = std::string(csbPath)})
{
    _textName.setString(T("列表"));
    onClick("imgbtnOpen", [this] { popDown(); });
    viewNode().runAction(host::loadTimeline(csbPath).play("default", true));
}

void BaseRewardPopLayer::showItem(const ItemAmount& item)
{
    _spCostIcon.setTexture(gItemTool::getItemInfo(item.key).icon);
    _textnumCost.setString(std::to_string(item.num));
}

RewardShowPopLayer::RewardShowPopLayer(const ItemList& cards, const std::optional<ItemAmount>& other)
    : BaseRewardPopLayer("csb/view_node/view_reward_show.csb")
{
    addCards(cards);
    if (other)
        showItem(*other);
    else
        hideOther();
}

void RewardShowPopLayer::addCards(const ItemList& cards)
{
    // Two rows are all there is room for.
    const int count = std::min(static_cast<int>(cards.size()), 2 * rowCapacity);
    if (count < std::ssize(cards))
        gLogger::warn(T("reward_show_pop_layer: %d cards shown of %d", count, cards.size()));
    // Up to three cards share the lower row; beyond that the upper row takes the odd one, so 7
    // cards split into 4 and 3.
    const int topCount = count > mostInOneRow ? (count + 1) / 2 : 0;
    host::Size cellSize;
    for (int index = 0; index < count; ++index) {
        auto& cell = _pnlListView.add<RewardShowItem>();
        cellSize = cell.getContentSize();
        const bool isTop = index < topCount;
        const int inRow = isTop ? topCount : count - topCount;
        const int column = isTop ? index : index - topCount;
        // Half the unused cells go to the left: a row of 4 starts at 0.5 cells, a row of 3 at 1.
        cell.setPosition(((rowCapacity - inRow) / 2.0 + column) * cellSize.width, isTop ? cellSize.height : 0);
        // A key that is no moru type keeps its place in the row but gets no data and no reveal.
        if (const auto qxType = item_key::moruType(cards[index].key)) {
            cell.setData(*qxType, cards[index].num);
            cell.reveal((index + 1) * revealInterval);
        }
    }

    if (topCount == 0)
        return;
    // Both panels grow by one cell for the upper row, and the title rises by as much to stay above
    // them.
    for (host::Node* node : {&_pnlBg, &_pnlListView})
        node->setContentSize({node->getContentSize().width, node->getContentSize().height + cellSize.height});
    moveUp(_textName, cellSize.height);
}

// Closes the gap left by the hidden strip. The shifts are relative, so a second call would lower
// everything again.
void RewardShowPopLayer::hideOther()
{
    widget("pnlBottonBg").setVisible(false);
    moveUp(_pnlListView, -otherStripHeight);
    moveUp(_pnlBg, -otherStripHeight);
    moveUp(_textName, -otherStripHeight);
}

RewardShowPopLayer1::RewardShowPopLayer1(const ItemAmount& item)
    : BaseRewardPopLayer("csb/view_node/view_reward_show1.csb")
{
    showItem(item);
}

} // namespace moru
