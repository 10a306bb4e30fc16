/*
 * Builds a layout once under its parent and reuses it. Visibility doubles as the playing flag, so
 * the timeline's end callback must hide the node.
 */
#include "battle_node/kept_effect.h"

#include "ui/tool/csb_effect_manager.h"

namespace moru {

KeptEffect::KeptEffect(host::Node& parent, std::string_view name, int zOrder)
    : _node(parent.addChild(CsbEffectManager::createNode(name), zOrder))
{
    stop();
}

void KeptEffect::play()
{
    _node.setVisible(true);
    CsbEffectManager::addTimeline(_node, _node.getName(), [&node = _node] { node.setVisible(false); });
}

void KeptEffect::stop()
{
    _node.stopAllActions();
    _node.setVisible(false);
}

} // namespace moru
