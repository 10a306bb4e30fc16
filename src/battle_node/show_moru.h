/// The icon of a moru in a match: the common icon with status marks, a pulsing pip and a spinning emblem.
#pragma once

#include "ui/prefab/prefab_common_ball.h"

#include <map>

namespace moru {

class ShowMoru final : public PrefabCommonBall {
public:
    /// The status key of a boss's lock. Every other key is the moru type that gives the status.
    static constexpr int LOCK = 0;

    /// Pulses pip `index`, from 1.
    void attack(int index);
    void onStatusChange(int key, bool on);
    void hideAllStatus();
    /// Spins the emblem of a group's member, the faster the larger the group. Alone, it stands upright.
    void rotateIcon(int groupSize);

private:
    std::map<int, host::Node*> _statusNodeList;
};

} // namespace moru
