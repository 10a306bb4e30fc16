/// What lies over the field of a match: both players' panels and, in a duel, the strip between the sides. It turns
/// taps into commands and follows the match by its events; it never changes the match itself.
#pragma once

#include "ui/base/base_layer.h"

namespace moru {

class BattleManager;
class OpponentMoruInfo;
class PlayerObj;
class UpgradeMoru;

/// How low on the screen the panels over each side's field reach, hidden parts and all. No damage number rises above
/// them.
struct PanelFloors {
    double self = 0;
    double opponent = 0;
};

/// The two panels that every kind of match has.
class BaseBattleUILayer : public BaseLayer {
public:
    /// Over the near field of a duel the strip between the sides, else the other player's panel.
    virtual PanelFloors panelsFloor() const;
    /// Runs after every logic frame. A purchase raises its price only after the SP event of its payment, so the SP
    /// line is drawn again once the frame has settled; the labels skip what has not changed.
    void onFrameEnd() { updateSp(); }

protected:
    /// The match must last for as long as the layer is in the scene.
    explicit BaseBattleUILayer(const BattleManager& battle);

    void initView() override;
    void initEvent() override;
    void regEvent() override;
    void updateLayer() override;

    /// Adds a layout of the battle scene's folder.
    Widgets addLayout(std::string_view name, host::Vec2 position);

    const BattleManager& _battle;
    const PlayerObj& _selfPlayer;
    const PlayerObj& _opponentPlayer;
    const Widgets _operatingNode;
    const Widgets _opponentNode;

private:
    void onUpgradeQX(int side);
    void onSpChange(int side);
    void updateSp();

    host::Label& _textnumSpNum;
    host::Label& _textnumBuyCost;
    std::vector<UpgradeMoru*> _selfDeck;
    std::vector<OpponentMoruInfo*> _opponentDeck;
};

/// A duel adds the round timer, the boss notice, both sides' lives and the give-up button.
class BattleUILayer final : public BaseBattleUILayer {
public:
    /// `onGiveUp` runs once the player has confirmed the concession.
    BattleUILayer(const BattleManager& battle, Callback onSelfHurt, Callback onGiveUp);

    void doBossSelectEffect() const;
    PanelFloors panelsFloor() const override;

private:
    void initView() override;
    void initEvent() override;
    void regEvent() override;
    void updateLayer() override;

    void onEnterBossStage();
    void onHpChange(int side);
    void onHeartBeat(int frame, int roundEndFrame);
    void updateHp();

    Callback _onSelfHurt;
    Callback _onGiveUp;
    const Widgets _midNode;
    host::Node& _textRemainTime = _midNode.get("textRemainTime");
    host::Label& _textnumRemainNum = _midNode.get<host::Label>("textnumRemainNum");
    host::Node& _textBossCome = _midNode.get("textBossCome");
    /// The icon of the first life comes first.
    std::vector<host::Sprite*> _selfHp = _midNode.within("nodeSelfHp").numbered<host::Sprite>("spHp");
    std::vector<host::Sprite*> _opponentHp = _midNode.within("nodeOpponentHp").numbered<host::Sprite>("spHp");
};

/// A co-operative match adds the number of the wave.
class CoBattleUILayer final : public BaseBattleUILayer {
public:
    explicit CoBattleUILayer(const BattleManager& battle) : BaseBattleUILayer(battle) {}

private:
    void initUI() override;
    void regEvent() override;

    void onSecond();
};

/// For the wait scene: loads what the panels and their pop-ups can come to show in mid-fight.
void preloadBattleUI();

} // namespace moru
