/// A number that rises from a hit monster.
#pragma once

#include "battle_node/battle_node.h"
#include "host/node/label.h"

namespace moru {

/// Where the numbers of a side may go on the screen, in world coordinates.
struct DamageRoom {
    double left = 0;
    double right = 0;
    /// No number reaches above it.
    double ceiling = 0;

    /// Between the sides of the screen and below `ceiling`.
    static DamageRoom below(double ceiling);
};

/// Goes back to its pool by itself, a second after it was added.
class DamageFlyNum final : public BattleNode {
public:
    static constexpr std::string_view NODE_TYPE = "damageFlyNum";

    DamageFlyNum();

    void setObj(const HitInfo& hit);
    /// Sets off from `at`, in its arena's coordinates, beside a monster whose body is `body` around that point. Each
    /// number of a monster takes the next lane, so that they do not pile up. It must be upright in its arena already.
    void launch(host::Vec2 at, const host::Rect& body, std::size_t lane, const DamageRoom& room);

private:
    /// Where the rise begins, as seen on the screen, from the node's position, and how high it goes.
    void setPath(host::Vec2 start, double rise);
    /// In place of actions, which would have to be built anew for each of hundreds of numbers a second.
    void onUpdate(double dt) override;

    host::Label& _label;
    double _startHeight = 0;
    double _rise = 0;
    double _age = 0;
};

} // namespace moru
