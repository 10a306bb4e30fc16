/// The sprites that one side's frame animations play on.
#pragma once

#include "host/node/sprite.h"

namespace moru {

/// A sprite stays in the layer for the whole match, and is only hidden while it waits.
class BattleEffectPool {
public:
    explicit BattleEffectPool(host::Node& layer) : _layer(layer) {}

    /// Visible, white and upright.
    host::Sprite& getSprite();
    void recycleSprite(host::Sprite& sprite);
    /// For when the layer is emptied.
    void cleanUp();

private:
    host::Node& _layer;
    std::vector<host::Sprite*> _free;
    int _size = 0;
};

} // namespace moru
