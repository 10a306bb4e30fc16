/// What a moru fires.
#pragma once

#include "battle_node/battle_node.h"
#include "host/node/sprite.h"

namespace moru {

/// A spark in the colour of the moru that fired it.
class Bullet final : public ObjectNode<BulletObj, BulletView> {
public:
    static constexpr std::string_view NODE_TYPE = "bullet";

    Bullet();

    void onHit(const MonsterObj& target) override;
    void boom() override;

private:
    void reinit() override;

    host::Sprite& _sprite;
    int _lastType = 0;
};

/// The shell of type 27, never pooled. Its burst is its moru's skill effect.
class SpecialBullet final : public ObjectNode<BulletObj, BulletView> {
public:
    SpecialBullet();

    void cleanNodeSelf() override;

private:
    void reinit() override;

    host::NodePtr _effect;
};

} // namespace moru
