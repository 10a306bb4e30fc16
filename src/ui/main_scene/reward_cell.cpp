/*
 * Greys button, coin and box together and shows the tick; false undoes both.
 */
#include "ui/main_scene/reward_cell.h"

#include "ui/tool/button.h"

namespace moru {

void RewardCell::setClaimed(bool isClaimed) const
{
    for (host::Node* part : {&button, static_cast<host::Node*>(&coin), static_cast<host::Node*>(&box)})
        gUITool::setSpriteGray(*part, isClaimed);
    tick.setVisible(isClaimed);
}

} // namespace moru
