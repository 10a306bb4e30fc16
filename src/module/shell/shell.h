/// What the stores need from the application above them: pop-ups, toasts and two facts that only it knows.
#pragma once

#include "data/item.h"

#include <cstdint>

namespace moru {

/// What a reward pop-up shows. At least one of the two is present.
struct RewardShow {
    ItemList cards;
    std::optional<ItemAmount> other;
};

class Shell {
public:
    virtual ~Shell() = default;

    /// A toast on the running scene.
    virtual void tellMe(const std::string& text) = 0;
    /// The message dialog with only an OK button.
    virtual void showMessage(const std::string& text) = 0;
    /// The box opening, and after it the reward list when there are cards, else the single-item pop-up.
    virtual void showReward(const RewardShow& reward) = 0;
    virtual void openNotice(int type) = 0;
    virtual void openVersionDesc() = 0;

    /// The `IP` of the client-info answer, or "" without one.
    virtual std::string clientIp() const = 0;
    /// The wall-clock second of the last return to the foreground, 0 before the first.
    virtual std::int64_t gEnterForegroundTS() const = 0;
};

/// The one that the running session was given.
Shell& shell();

} // namespace moru
