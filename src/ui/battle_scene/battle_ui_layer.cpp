/*
 * Builds the panels over the field and keeps them in step with the match. The constructors add the
 * layouts and look up their widgets, initView ties the deck slots to the players' templates, and
 * regEvent subscribes to the match's events. Handlers read the current values from the match
 * objects and use the event's side only to choose what to redraw. The duel and co-operative layers
 * extend these steps, and their overrides call the base version wherever it has work to do.
 */
#include "ui/battle_scene/battle_ui_layer.h"

#include "battle_logic/manager/battle_manager.h"
#include "module/emoji/emoji_util.h"
#include "module/pto_data/battle_data.h"
#include "module/pto_data/emoji_data.h"
#include "tool/time_tool.h"
#include "ui/base/common_message_pop_layer.h"
#include "ui/battle_scene/battle_prefabs.h"
#include "ui/battle_scene/emoji_pop_layers.h"
#include "ui/battle_scene/random_boss_pop_layer.h"
#include "ui/tool/color_tool.h"
#include "ui/tool/screen_tool.h"

#include <algorithm>

namespace moru {
namespace {

using namespace gEventConst;

constexpr std::string_view heldLife = "sprite/img_hp.png";
constexpr std::string_view lostLife = "sprite/img_hp_none.png";
constexpr host::Color tooDear{255, 120, 120};
/// How far the partner's panel moves down to make room for the wave number.
constexpr double waveRowHeight = 100;

/// Of all that the panel can show, hidden or not, where it stands now.
double lowestEdgeOf(host::Node& root)
{
    // The node's own origin is the answer when nothing under it has a size.
    double lowest = root.convertToWorldSpace({0, 0}).y;
    gUITool::doFuncVisit(root, [&lowest](host::Node& node) {
        const host::Rect box = node.getWorldBoundingBox();
        // Nodes without an area draw nothing of their own, so an empty container placed low must
        // not pull the edge down.
        if (box.width > 0 && box.height > 0)
            lowest = std::min(lowest, box.y);
    });
    return lowest;
}

// Every slot needs a template, because redrawDeck and updateSp later read it from each slot
// without a null check. A deck with more types than the layout has slots throws at slots.at.
template <class Slot>
void fillDeck(const std::vector<Slot*>& slots, const PlayerObj& player)
{
    const auto templates = player.getMoruTemplate();
    for (std::size_t i = 0; i < templates.size(); ++i)
        slots.at(i)->setData(*templates[i]);
}

template <class Slot>
void redrawDeck(const std::vector<Slot*>& slots)
{
    for (Slot* slot : slots)
        slot->updateView();
}

// Counts its own copy of hp down, one per icon: with three icons and 2 lives the first two are
// held and the third is lost. At zero or below all are lost.
void showLives(const std::vector<host::Sprite*>& icons, int hp)
{
    for (host::Sprite* icon : icons)
        icon->setTexture(hp-- > 0 ? heldLife : lostLife);
}

} // namespace

// Members are set in the order of their declaration, so the two layouts must stay declared before
// the labels and decks that are looked up in them.
BaseBattleUILayer::BaseBattleUILayer(const BattleManager& battle)
    : _battle(battle), _selfPlayer(battle.getPlayerObj(true)), _opponentPlayer(battle.getPlayerObj(false)),
      _operatingNode(addLayout("node_operating", gScreenTool().bcp)),
      _opponentNode(addLayout("node_opponent_info", gScreenTool().tcp)),
      _textnumSpNum(_operatingNode.get<host::Label>("textnumSpNum")),
      _textnumBuyCost(_operatingNode.get<host::Label>("textnumBuyCost")),
      _selfDeck(_operatingNode.prefabs<UpgradeMoru>("moru")),
      _opponentDeck(_opponentNode.prefabs<OpponentMoruInfo>("moru"))
{}

Widgets BaseBattleUILayer::addLayout(std::string_view name, host::Vec2 position)
{
    std::string path = T("%s%s.csb", gResPathTool::csb_battle_scene_ui, name);
    host::Node& node = addChild(gUITool::createNodeByCsb(path));
    node.setName(std::string(name));
    node.setPosition(position);
    // The path is moved away here, so this has to stay its last use.
    return gUITool::initCommonWidget(node, std::move(path));
}

void BaseBattleUILayer::initView()
{
    _operatingNode.get<PlayerSimpleInfo>("mySimpleInfo").setData(_selfPlayer);
    _opponentNode.get<PlayerSimpleInfo>("opponentSimpleInfo").setData(_opponentPlayer);
    fillDeck(_selfDeck, _selfPlayer);
    fillDeck(_opponentDeck, _opponentPlayer);
}

void BaseBattleUILayer::initEvent()
{
    gUITool::registerButton(_operatingNode.get("spbtnBuy"), [] { battle_data().buyMoru(); });
    gUITool::registerButton(_operatingNode.get("spbtnEmoji"), &EmojiSendPopLayer::open);
    // Emoji never travel to the other side, so there is nothing to ban but the mark itself.
    gUITool::registerButton(_opponentNode.get("spbtnBanEmoji"),
                            [&mark = _opponentNode.get("spBanMark")] { mark.setVisible(!mark.isVisible()); });
}

void BaseBattleUILayer::regEvent()
{
    listen(BATTLE_UPGRADE_MORU, [this](int side) { onUpgradeQX(side); });
    listen(BATTLE_PLAYER_SP_CHANGE, [this](int side) { onSpChange(side); });
}

void BaseBattleUILayer::updateLayer()
{
    updateSp();
    redrawDeck(_selfDeck);
    redrawDeck(_opponentDeck);
}

void BaseBattleUILayer::onUpgradeQX(int side)
{
    if (side != _selfPlayer.getSideIndex())
        return redrawDeck(_opponentDeck);
    redrawDeck(_selfDeck);
    // The next grade has another cost, so the slots' frames have to be judged again even if the SP
    // stayed the same.
    updateSp();
}

void BaseBattleUILayer::onSpChange(int side)
{
    // The other player's SP is shown nowhere, so its changes are ignored.
    if (side == _selfPlayer.getSideIndex())
        updateSp();
}

void BaseBattleUILayer::updateSp()
{
    const std::int64_t sp = _selfPlayer.getSp();
    const std::int64_t price = _selfPlayer.getByQXCost();
    _textnumSpNum.setString(std::to_string(sp));
    _textnumBuyCost.setString(std::to_string(price));
    // Having exactly the price is enough, the same rule as for the slots' frames below.
    _textnumBuyCost.setTextColor(sp < price ? tooDear : gColor::WHITE);
    for (UpgradeMoru* slot : _selfDeck)
        slot->showAffordable(sp);
}

PanelFloors BaseBattleUILayer::panelsFloor() const
{
    // Measured on each call, so the result follows a panel that has been moved.
    const double opponentPanel = lowestEdgeOf(_opponentNode.root());
    return {.self = opponentPanel, .opponent = opponentPanel};
}

BattleUILayer::BattleUILayer(const BattleManager& battle, Callback onSelfHurt, Callback onGiveUp)
    : BaseBattleUILayer(battle), _onSelfHurt(std::move(onSelfHurt)), _onGiveUp(std::move(onGiveUp)),
      _midNode(addLayout("node_mid_info", gScreenTool().battlecp))
{
    // showLives marks the end of the list as lost first. Reversed, the own row empties from the
    // opposite end of its numbering to the other player's row.
    std::ranges::reverse(_selfHp);
}

void BattleUILayer::doBossSelectEffect() const
{
    RandomBossPopLayer::open(_battle.getMonsterMgr().getBossType());
}

PanelFloors BattleUILayer::panelsFloor() const
{
    return {.self = lowestEdgeOf(_midNode.root()), .opponent = BaseBattleUILayer::panelsFloor().opponent};
}

void BattleUILayer::initView()
{
    BaseBattleUILayer::initView();
    _midNode.get<host::Label>("textRemainTime").setString(T("剩余:"));
    // Shows the full round time until the first heartbeat brings the real remainder.
    _textnumRemainNum.setString(gTimeTool::CD2StrNum(_battle.getSettings().oneRoundTime));
}

void BattleUILayer::initEvent()
{
    BaseBattleUILayer::initEvent();
    // confirm takes its callback by value, so _onGiveUp is copied and still works if the player
    // cancels and taps again later.
    gUITool::registerButton(_midNode.get("spbtnGiveUp"),
                            [this] { CommonMessagePopLayer::confirm(T("是否认输，放弃该场战斗？"), _onGiveUp); });
}

void BattleUILayer::regEvent()
{
    // Without this call the SP line and both decks would no longer follow their events.
    BaseBattleUILayer::regEvent();
    listen(BATTLE_ENTER_BOSS_STAGE, [this] { onEnterBossStage(); });
    listen(BATTLE_PLAYER_HP_CHANGE, [this](int side) { onHpChange(side); });
    listen(BATTLE_SECOND_HEARTBEAT, [this](int frame, int roundEndFrame) { onHeartBeat(frame, roundEndFrame); });
}

void BattleUILayer::updateLayer()
{
    updateHp();
    BaseBattleUILayer::updateLayer();
}

void BattleUILayer::onEnterBossStage()
{
    // Shows the notice at once; the next heartbeat hides the timer's caption.
    _textBossCome.setVisible(true);
}

void BattleUILayer::onHpChange(int side)
{
    updateHp();
    // Runs on every HP event of the own side; the direction of the change is not looked at.
    if (side == _selfPlayer.getSideIndex())
        _onSelfHurt();
}

void BattleUILayer::onHeartBeat(int frame, int roundEndFrame)
{
    // Set anew on each heartbeat, so the notice goes away by itself once the boss stage is over.
    const bool isBossStage = _battle.isBossStage();
    _textRemainTime.setVisible(!isBossStage);
    _textBossCome.setVisible(isBossStage);
    if (isBossStage)
        return;
    // Part seconds are dropped: at 10 logic frames a second, 95 frames left show as 9 seconds.
    // logicFPS must not be zero.
    const int seconds = (roundEndFrame - frame) / _battle.getSettings().logicFPS;
    _textnumRemainNum.setString(gTimeTool::CD2StrNum(seconds));
}

void BattleUILayer::updateHp()
{
    // Once the match is over the icons keep their last state.
    if (_battle.isBattleOver())
        return;
    showLives(_selfHp, _selfPlayer.getHp());
    showLives(_opponentHp, _opponentPlayer.getHp());
}

void CoBattleUILayer::initUI()
{
    // Set from the screen anchor and not from the present position, so running it twice would not
    // move the panel twice.
    _opponentNode.root().setPosition(gScreenTool().tcp - host::Vec2(0, waveRowHeight));
    _opponentNode.get("nodeWave").setVisible(true);
}

void CoBattleUILayer::regEvent()
{
    BaseBattleUILayer::regEvent();
    listen(BATTLE_SECOND_HEARTBEAT, [this] { onSecond(); });
}

void CoBattleUILayer::onSecond()
{
    for (const std::string_view name : {"textnumRoundNum", "textnumKeyNum"})
        _opponentNode.get<host::Label>(name).setString(std::to_string(_battle.getRoundNum()));
}

void preloadBattleUI()
{
    // showLives sets this picture by its path, so it is loaded by name and does not depend on a
    // layout containing it.
    host::Picture::preload(lostLife);
    for (const char* name : {"battle_scene/node_mid_info", "battle_scene/node_opponent_info",
                             "battle_scene/node_operating", "prefab/prefab_upgrade_qx", "view_node/view_emoji_send",
                             "view_node/view_emoji_play_self", "view_node/view_common_message"}) {
        // Built only to be searched for pictures and texts; it never joins the scene.
        const auto node = gUITool::createNodeByCsb(T("csb/%s.csb", name));
        gUITool::preloadPictures(*node);
        // Counters and timers change their digits in mid-fight.
        gUITool::preloadTexts(*node);
    }
    // The icon is for the choosing pop-up, the node for the one that plays the emoji.
    for (const int id : emoji_data().getMyEmoji()) {
        host::Picture::preload(emoji_util::getIcon(id));
        gUITool::preloadPictures(*emoji_util::createNode(id));
    }
}

} // namespace moru
