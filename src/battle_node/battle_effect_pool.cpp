/*
 * Reuses hidden sprites, the last one returned first, and adds a new one to the layer only when
 * none is free. The free list holds bare pointers into that layer.
 */
#include "battle_node/battle_effect_pool.h"

#include "tool/logger.h"
#include "ui/tool/color_tool.h"

namespace moru {

host::Sprite& BattleEffectPool::getSprite()
{
    if (_free.empty()) {
        ++_size;
        gLogger::log("Sprite pool size is %d", _size);
        return _layer.add<host::Sprite>();
    }
    host::Sprite& sprite = *_free.back();
    _free.pop_back();
    sprite.setVisible(true);
    return sprite;
}

void BattleEffectPool::recycleSprite(host::Sprite& sprite)
{
    // The look is reset on return, so getSprite only has to show the sprite again; its position is
    // left for the next user to set.
    sprite.setVisible(false);
    sprite.setColor(gColor::WHITE);
    sprite.setRotation(0);
    sprite.setScale(1);
    _free.push_back(&sprite);
}

void BattleEffectPool::cleanUp()
{
    _free.clear();
    _size = 0;
}

} // namespace moru
