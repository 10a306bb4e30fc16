/*
 * Stretches the page layout to the size of the page view, fills it with the deck slots and the two
 * sub-tabs, and keeps the slots in step with the deck data. Taps on a deck tab or a sub-tab change
 * what is marked or visible at once and send a request; the slots themselves are filled in
 * updateView, which runs on building and on each deck push. The collection's drag code finds the
 * page through `_ins` and rocks its slots with shakeSlot and unShakeSlot.
 */
#include "ui/main_scene/page_ball/page_ball_panel.h"

#include "host/action/actions.h"
#include "module/network/server_stubs.h"
#include "module/pto_data/moru_data.h"
#include "module/pto_data/page_ball_data.h"
#include "tool/language.h"
#include "ui/main_scene/page_ball/page_ball_tag_ball_panel.h"
#include "ui/main_scene/page_ball/page_ball_tag_skin_panel.h"
#include "ui/prefab/prefab_ball_small_item.h"

namespace moru {
namespace {

constexpr std::string_view folder = "csb/main_scene/page_ball/";
constexpr std::string_view layout = "pnl_ball_page";
constexpr double rockSeconds = 0.07;
constexpr double rockDegrees = 6;

/// Holds the page in the page view. The page fills it and has lists of its own, so the holder takes no touches: it
/// would capture every vertical drag, that of a lifted moru too.
class BallPageHolder final : public BaseMainUIPageListView {
public:
    using BaseMainUIPageListView::BaseMainUIPageListView;

private:
    void initUI() override
    {
        setBounceEnabled(false);
        setTouchEnabled(false);
        pushBackItem(host::make<PageBallPanel>(getContentSize()));
    }
};

void moveUp(host::Node& node, double distance)
{
    node.setPositionY(node.getPosition().y + distance);
}

void growUp(host::Node& node, double distance)
{
    const host::Size size = node.getContentSize();
    node.setContentSize({size.width, size.height + distance});
}

} // namespace

std::shared_ptr<BaseMainUIPageListView> PageBallPanel::createPage(host::Size size)
{
    return host::make<BallPageHolder>(size);
}

PageBallPanel::PageBallPanel(host::Size size) : BaseUIEventPanel(folder, layout), _size(size) {}

void PageBallPanel::initUI()
{
    setClippingEnabled(true);
    for (const char* name : {"pnlMidContainer1", "pnlMidContainer2"})
        widget<host::Panel>(name).setTouchEnabled(false);
    auto& team = widget<host::Panel>("pnlTeam");
    team.setTouchEnabled(true);
    team.setSwallowTouches(true);

    // The height the layout lacks goes to the two containers, and what stands above them moves up
    // by as much. A layout 1000 high in a page of 1200 gives 200: both containers grow by 200, and
    // the deck and the tabs rise by 200.
    const double extra = _size.height - getContentSize().height;
    setContentSize(_size);
    for (const char* name : {"pnlMidContainer1", "pnlMidContainer2"})
        growUp(widget(name), extra);
    moveUp(team, extra);
    moveUp(widget("pnlTag"), extra);

    const Widgets slots = gUITool::initCommonWidget(widget("nodeBall"), "pnl_ball_page/nodeBall");
    _ballList = slots.prefabs<BallSmallItem>("ball");
    // One entry for each slot, at the same index; shakeSlot and unShakeSlot rely on that.
    _rocking.assign(_ballList.size(), host::ActionId{});
    // Empty until the server has told which moru the deck holds.
    for (BallSmallItem* slot : _ballList) {
        slot->hideIcon();
        slot->hideLevel();
    }
    for (int deck = 1; deck <= DECK_COUNT; ++deck)
        _teamBtn.push_back(&widget(T("spbtnTag%d", deck)));
    _tagSpBtn = {&widget("spbtnTagBall"), &widget("spbtnTagSkin")};

    for (int tab = 1; tab <= 2; ++tab) {
        host::Node& container = widget(T("pnlMidContainer%d", tab));
        host::NodePtr list = tab == 1 ? host::NodePtr(host::make<PageBallTagBallPanel>(container))
                                      : host::NodePtr(host::make<PageBallTagSkinPanel>(container));
        container.addChild(list);
        _pnlList.push_back(std::move(list));
    }

    // Set here and not in the constructor, because shared_from_this() needs a shared pointer that
    // already owns the page. The weak pointer does not keep the page alive.
    _ins = std::static_pointer_cast<PageBallPanel>(shared_from_this());
    _selectUsing = page_ball_data().getCurSelectUsing();
    onTagTeamBtnClick(_selectUsing);
    updateView();
    // Needs the containers and `_tagSpBtn` filled above. It hides the skins container, which would
    // otherwise show together with the collection.
    onTagBtnClick(_selectIdx);
}

void PageBallPanel::initEvent()
{
    // Once: a button lasts as long as its node, and the page may enter the scene again.
    for (int deck = 1; deck <= DECK_COUNT; ++deck)
        gUITool::registerButton(*_teamBtn[static_cast<std::size_t>(deck - 1)], [this, deck] { onTeamTap(deck); },
                                {.isSwallowTouch = false});
    for (int tab = 1; tab <= 2; ++tab)
        gUITool::registerButton(*_tagSpBtn[static_cast<std::size_t>(tab - 1)], [this, tab] { onTagBtnClick(tab); },
                                {.isSwallowTouch = false});
}

void PageBallPanel::regEvent()
{
    listen(page_ball_data().regPtoCallBack<pto::rpc_client_moru_deck>([this] { updateView(); }));
}

void PageBallPanel::onTagTeamBtnClick(int deck)
{
    int number = 0;
    for (host::Node* tab : _teamBtn)
        gUITool::getChildByName(*tab, "spSelect")->setVisible(++number == deck);
}

// The mark moves at once, but the slots go on showing the old deck until updateView runs with the
// new data.
void PageBallPanel::onTeamTap(int deck)
{
    onTagTeamBtnClick(deck);
    server().send(pto::rpc_server_moru_switch_deck{deck});
}

void PageBallPanel::updateView()
{
    const PageBallData& decks = page_ball_data();
    const pto::Deck* deck = decks.getCurDeck();
    // Before the decks have arrived the slots stay as they are, with icon and level hidden by
    // initUI.
    if (decks.getUsingMorulist().empty() || !deck)
        return;
    _selectUsing = decks.getCurSelectUsing();
    // Stops at the shorter of the two, so a deck with fewer entries leaves the remaining slots
    // untouched.
    for (std::size_t slot = 0; slot < _ballList.size() && slot < deck->ballList.size(); ++slot) {
        const int qxType = deck->ballList[slot];
        const MoruClass* card = moru_data().getQXTypeData(qxType);
        // A type without card data is still drawn, only without a level.
        _ballList[slot]->setData(qxType, card ? std::optional(card->level) : std::nullopt);
        _ballList[slot]->showIcon();
    }
}

void PageBallPanel::shakeSlot(std::size_t slot)
{
    BallSmallItem& node = *_ballList.at(slot);
    if (node.isActionRunning(_rocking[slot]))
        return;
    // One full swing from side to side takes two steps of 0.07 s and repeats until unShakeSlot
    // stops it.
    _rocking[slot] = node.runAction(host::repeatForever(
        host::sequence(host::rotateTo(rockSeconds, -rockDegrees), host::rotateTo(rockSeconds, rockDegrees))));
}

void PageBallPanel::unShakeSlot(std::size_t slot)
{
    BallSmallItem& node = *_ballList.at(slot);
    // Clearing the id lets a later shakeSlot start afresh. Stopping leaves the slot at whatever
    // angle it had reached, so the rotation is set back by hand.
    node.stopAction(std::exchange(_rocking[slot], host::ActionId{}));
    node.setRotation(0);
}

void PageBallPanel::onTagBtnClick(int tab)
{
    _selectIdx = tab;
    for (int i = 1; i <= 2; ++i) {
        gUITool::getChildByName(*_tagSpBtn[static_cast<std::size_t>(i - 1)], "spSelect")->setVisible(i == tab);
        widget(T("pnlMidContainer%d", i)).setVisible(i == tab);
    }
    // The deck and its slots belong to the collection tab and are hidden with it.
    widget("pnlTeam").setVisible(tab == 1);
    widget("nodeBall").setVisible(tab == 1);

    // Storing the deck of the tab's number again with its own contents tells the server which tab is open.
    const auto& decks = page_ball_data().getUsingMorulist();
    // Nothing is sent while there is no deck of that number, as before the first push.
    if (tab >= 1 && tab <= std::ssize(decks))
        server().send(pto::rpc_server_moru_set_deck{tab, decks[static_cast<std::size_t>(tab - 1)].ballList});
}

} // namespace moru
