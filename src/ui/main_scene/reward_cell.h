/// One reward of a row of milestones, as the honour track and the arena's wins show them: a button with a coin and
/// its amount, or a box, and the tick that marks it claimed.
#pragma once

#include "host/node/label.h"
#include "host/node/sprite.h"

namespace moru {

struct RewardCell {
    host::Node& button;
    host::Sprite& coin;
    host::Sprite& box;
    host::Label& amount;
    host::Node& tick;

    /// A claimed reward is grey under its tick.
    void setClaimed(bool isClaimed) const;
};

} // namespace moru
