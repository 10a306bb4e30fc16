/*
 * Lets the player pick an emoji and then plays it for two seconds. A tap on an icon only stores
 * the id and closes the first pop-up; its onClosed opens the second, so the two never overlap.
 */
#include "ui/battle_scene/emoji_pop_layers.h"

#include "module/emoji/emoji_util.h"
#include "module/pto_data/emoji_data.h"
#include "ui/tool/screen_tool.h"

namespace moru {
namespace {

constexpr double playSeconds = 2;
constexpr double playScale = 0.5;

host::Vec2 popPos()
{
    return gScreenTool().bcp + host::Vec2(200, 300);
}

} // namespace

EmojiSendPopLayer::EmojiSendPopLayer()
    : BasePopLayer({.csbPath = "csb/view_node/view_emoji_send.csb", .popPos = popPos()})
{}

void EmojiSendPopLayer::initView()
{
    const std::vector<int>& ids = emoji_data().getMyEmoji();
    // With three emoji and five slots, the last two slots keep the layout's picture and get no
    // click handler.
    for (std::size_t slot = 0; slot < std::min(ids.size(), _emojis.size()); ++slot) {
        _emojis[slot]->setTexture(emoji_util::getIcon(ids[slot]));
        gUITool::registerButton(*_emojis[slot], [this, id = ids[slot]] { onIconClick(id); });
    }
}

void EmojiSendPopLayer::onIconClick(int id)
{
    _curSelectId = id;
    popDown();
}

void EmojiSendPopLayer::onClosed()
{
    // Closed without a choice, the id is empty and nothing plays.
    if (_curSelectId)
        EmojiPlayPopLayer::open(*_curSelectId);
}

EmojiPlayPopLayer::EmojiPlayPopLayer(int id)
    : BasePopLayer({.csbPath = "csb/view_node/view_emoji_play_self.csb", .popPos = popPos(), .hasBlackBg = false}),
      _eId(id)
{}

void EmojiPlayPopLayer::initView()
{
    widget("nodeEmoji").addChild(emoji_util::createNode(_eId, playScale));
    gUITool::delayCallFunc(*this, playSeconds, [this] { popDown(); });
}

} // namespace moru
