/// The small widgets of the battle UI: the deck slots of both sides, and a player's name and level. They read the
/// match whenever they are redrawn, so what they are given must last as long as they do.
#pragma once

#include "ui/prefab/base_prefab.h"
#include "ui/prefab/prefab_common_ball.h"

namespace moru {

class MoruObj;
class PlayerObj;

/// One type of a deck, with the grade that it has reached in this match.
class DeckSlot : public BasePrefab {
public:
    void setData(const MoruObj& moruTemplate);
    virtual void updateView();

protected:
    DeckSlot(std::string_view prefabName, std::string_view gradeWidget);

    PrefabCommonBall& ball() const { return _ball; }
    /// Only after `setData`.
    const MoruObj& moruTemplate() const { return *_template; }

private:
    PrefabCommonBall& _ball = widget<PrefabCommonBall>("ball");
    host::Label& _grade;
    const MoruObj* _template = nullptr;
};

/// A slot of the own deck. A tap asks for the next grade; the match decides whether the player can pay.
class UpgradeMoru final : public DeckSlot {
public:
    static constexpr std::string_view PREFAB_NAME = "prefab_upgrade_qx";

    explicit UpgradeMoru(int index) : DeckSlot(PREFAB_NAME, "textnumGrade"), _index(index) {}

    void updateView() override;
    /// Lights the slot up when that much SP pays for the next grade.
    void showAffordable(std::int64_t sp);

private:
    void initEvent() override;
    void onBallClick() const;

    int _index;
    host::Label& _textnumSp = widget<host::Label>("textnumSp");
    host::Node& _spIcon = widget("spIcon");
    host::Node& _spFrame = widget("spFrame");
};

class OpponentMoruInfo final : public DeckSlot {
public:
    static constexpr std::string_view PREFAB_NAME = "prefab_opponent_qx_info";

    OpponentMoruInfo() : DeckSlot(PREFAB_NAME, "textGrade") {}
};

class PlayerSimpleInfo final : public BasePrefab {
public:
    static constexpr std::string_view PREFAB_NAME = "prefab_player_simple_info";

    PlayerSimpleInfo() : BasePrefab(PREFAB_NAME) {}

    void setData(const PlayerObj& player);
};

/// Puts the icon of a player's level on "spLevel" and the number on "textnumLevel".
void showPlayerLevel(const Widgets& widgets, int level);

} // namespace moru
