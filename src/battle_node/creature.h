/// A trap on the road: an eddy, an ice wall, radiation, thorns or a bomb.
#pragma once

#include "battle_node/battle_node.h"
#include "host/node/sprite.h"

namespace moru {

class Creature final : public ObjectNode<BaseCreatureObj, CreatureView> {
public:
    static constexpr std::string_view NODE_TYPE = "creature";

    void boom(bool isSpecial) override;

private:
    void reinit() override;
    void onEnter() override;

    host::Sprite& _sprite = add<host::Sprite>();
};

} // namespace moru
