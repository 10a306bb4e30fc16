/// A number that rises from a hit monster.
#pragma once

#include "battle_node/battle_node.h"
#include "host/node/label.h"

namespace moru {

/// Goes back to its pool by itself, a second after it was added.
class DamageFlyNum final : public BattleNode {
public:
    static constexpr std::string_view NODE_TYPE = "damageFlyNum";
    static constexpr double RISE = 150;

    DamageFlyNum();

    void setObj(const HitInfo& hit);
    /// Where the rise begins, as seen on the screen, from the node's position, and how high it goes.
    void setPath(host::Vec2 start, double rise);

private:
    /// In place of actions, which would have to be built anew for each of hundreds of numbers a second.
    void onUpdate(double dt) override;

    host::Label& _label;
    double _startHeight = 0;
    double _rise = 0;
    double _age = 0;
};

} // namespace moru
