/*
 * Fills the end-of-match pop-ups from the match data store and leads their OK button back through
 * goMainScene. Both kinds build their player panels with the same helper. In a duel the winner's
 * first OK slides the own panel away to reveal a detail page, and a later one leaves; the loser
 * leaves at once.
 */
#include "ui/battle_scene/battle_result_pop_layers.h"

#include "host/action/actions.h"
#include "host/layout/layout.h"
#include "module/pto_data/battle_data.h"
#include "tool/language.h"
#include "ui/battle_scene/battle_prefabs.h"
#include "ui/prefab/prefab_ball_small_item.h"

namespace moru {
namespace {

constexpr host::Vec2 slideStart{0, 500};
constexpr host::Vec2 slideOffset{0, 600};
constexpr double slideSeconds = 0.5;

void addPlayerPanel(host::Node& place, const std::string& csbPath, const PlayerBattleInfo& player)
{
    const Widgets panel = gUITool::initCommonWidget(place.addChild(gUITool::createNodeByCsb(csbPath)), csbPath);
    panel.get<host::Label>("textPlayerName").setString(player.baseInfo.name);
    panel.get<host::Label>("textnumBattleNum").setString(T("50%"));
    panel.get<host::Label>("textnumHonorScore").setString(std::to_string(player.baseInfo.honor));
    showPlayerLevel(panel, player.baseInfo.grade);

    const auto balls = panel.prefabs<BallSmallItem>("ball");
    // The shorter list decides: with five widgets and three balls in the deck, the last two
    // widgets stay as the layout has them.
    for (std::size_t slot = 0; slot < std::min(balls.size(), player.balls.size()); ++slot)
        balls[slot]->setData(player.balls[slot].qxType, player.balls[slot].lv);
}

// Takes the result of the player on the panel, so in a duel the two sides ask with opposite
// values.
std::string duelPanel(bool hasWon)
{
    return T("csb/view_node/view_pvp_battle_result_%s.csb", hasWon ? "win" : "lose");
}

} // namespace

BattleResultPopLayer::BattleResultPopLayer(const std::string& csbPath, BattleResult result)
    : BasePopLayer({.csbPath = csbPath, .isTouchOutSideClose = false}), _result(std::move(result))
{
    // The timeline comes from the same layout file as the nodes that it moves, so both must get
    // the same path.
    viewNode().runAction(host::loadTimeline(csbPath).play("default", true));
}

void BattleResultPopLayer::initEvent()
{
    onClick("imgbtnOK", [this] { onOKClick(); });
}

BattlePvpResultPopLayer::BattlePvpResultPopLayer(BattleResult result)
    : BattleResultPopLayer("csb/view_node/view_pvp_battle_result.csb", std::move(result))
{}

void BattlePvpResultPopLayer::initView()
{
    const bool isSelfWin = battle_data().isSelfWin();
    widget("nodeWinTitle").setVisible(isSelfWin);
    widget("nodeLoseTitle").setVisible(!isSelfWin);
    addPlayerPanel(_nodeSelf, duelPanel(isSelfWin), battle_data().getMyPlayerInfo());
    addPlayerPanel(_nodeOpponent, duelPanel(!isSelfWin), battle_data().getOpponentPlayerInfo());
    // The loser's _detail stays null, which is how onOKClick knows that there is no second page.
    if (!isSelfWin)
        return;

    _detail =
        &widget("rootPanel").addChild(gUITool::createNodeByCsb("csb/view_node/view_pvp_battle_result_detail.csb"));
    _detail->setVisible(false);
    // Takes the own panel's place before that panel slides away, so the page appears where the
    // panel stood.
    _detail->setPosition(_nodeSelf.getPosition());
}

void BattlePvpResultPopLayer::onOKClick()
{
    // The page becomes visible only at the end of the slide, so a tap during the slide comes back
    // to showDetail and does not leave the match.
    if (_detail && !_detail->isVisible())
        showDetail();
    else
        BattleResultPopLayer::onOKClick();
}

void BattlePvpResultPopLayer::showDetail()
{
    // moveBy is relative, so a second tap has to start again from a fixed place. Stopped at y 800
    // and not reset, the panel would end at 1400; from 500 it ends at 1100. Stopping the old
    // sequence also drops its pending call, so the page waits for the new slide.
    if (_nodeSelf.isActionRunning(_slide)) {
        _nodeSelf.stopAction(_slide);
        _nodeSelf.setPosition(slideStart);
    }
    _nodeOpponent.setVisible(false);
    widget("spVsIcon").setVisible(false);
    _slide = _nodeSelf.runAction(
        host::sequence(host::moveBy(slideSeconds, slideOffset), host::call([this] { _detail->setVisible(true); })));
}

BattleCooperationResultPopLayer::BattleCooperationResultPopLayer(BattleResult result)
    : BattleResultPopLayer("csb/view_node/view_co_battle_result.csb", std::move(result))
{}

void BattleCooperationResultPopLayer::initView()
{
    const std::string panel = "csb/view_node/view_co_battle_result_player_info.csb";
    addPlayerPanel(widget("nodeSelf"), panel, battle_data().getMyPlayerInfo());
    addPlayerPanel(widget("nodeOpponent"), panel, battle_data().getOpponentPlayerInfo());
    widget<host::Label>("textnumRoundNum").setString(std::to_string(_result.roundNum));
}

battle_result_pop_layer_factory::Open battle_result_pop_layer_factory::getResultPopLayer()
{
    // Picks by battle type alone; each type other than NORMAL gets the co-operative pop-up.
    return battle_data().battleInfo().battleType == BATTLE_TYPE::NORMAL ? &BattlePvpResultPopLayer::open
                                                                        : &BattleCooperationResultPopLayer::open;
}

} // namespace moru
