/// An afterimage that circles a type-36 moru.
#pragma once

#include "battle_node/battle_node.h"

namespace moru {

/// Stands on the moru's centre and points at the spot that it hits. Never pooled.
class ShadowCloned final : public ObjectNode<ShadowClonedObj, ShadowClonedView> {
public:
    ShadowCloned();

    void setRotation(double degrees) override { BattleNode::setRotation(degrees); }

private:
    void reinit() override;
};

} // namespace moru
