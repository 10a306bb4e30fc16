/// The monsters and bosses on a road.
#pragma once

#include "battle_node/battle_node.h"
#include "battle_node/kept_effect.h"
#include "host/node/label.h"
#include "host/node/sprite.h"

#include <array>

namespace moru {

class DamageFlyNum;

/// Its picture with its hit points on it, and the marks of its statuses.
class Monster : public ObjectNode<MonsterObj, MonsterView> {
public:
    static constexpr std::string_view NODE_TYPE = "monster";

    Monster();

    /// Null for a monster that is not on the screen.
    static Monster* of(const MonsterObj& monster);

    /// Sends the number up from `at`, in the arena's coordinates, in the next of the monster's lanes.
    void addDamageFlyNum(const std::shared_ptr<DamageFlyNum>& number, host::Vec2 at);

    using ObjectNode::setPosition;
    /// A monster further along the road is drawn in front.
    void setPosition(Point pos) override;
    void onBeHit(const HitInfo& hit) override;
    void subHp(const HitInfo& hit) override;
    void onStatusChange(StatusKind kind, bool on) override;

protected:
    void reinit() override;
    void onEnter() override;
    void popIn(double seconds);

    /// Carries all that is visible, so that the far side can be set upright.
    host::Node& _showNode;
    host::Sprite& _sprite;
    std::size_t _nextDamageLane = 0;

private:
    void beforeRecycle() override;
    void updateHp();

    host::Label& _hpLab;
    std::optional<double> _shownHp;
    /// By StatusKind. Like the effect, each is made when it is first needed.
    std::array<host::Sprite*, STATUS_KIND_COUNT> _statusNodeList{};
    std::optional<KeptEffect> _status22;
};

/// Never pooled.
class Boss final : public Monster {
public:
    Boss();

    void onUseSkill(MONSTER_TYPE bossType, int step) override;

private:
    void onEnter() override;
    void openSummoningGate(std::string_view effect);
};

} // namespace moru
