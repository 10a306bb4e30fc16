/*
 * Keeps the badges in step through one event. `addNumberTip` finds or makes the badge under its
 * parent and then triggers the event, and each subscribed badge picks out its own id in
 * `onNumChanged`. A new badge gets its first value the same way, so it has to exist before the
 * event goes out.
 */
#include "ui/tips/number_tips.h"

#include "tool/event_mgr.h"
#include "ui/tool/screen_tool.h"
#include "ui/tool/ui_tool.h"

namespace moru {
namespace {

// The name is how a badge is found again, which keeps it to one per id and parent.
std::string nodeName(const std::string& id)
{
    return "numberTips-" + id;
}

} // namespace

NumberTips::NumberTips(std::string id)
    : Sprite("sprite/img_tip.png"), _id(std::move(id)),
      _text(addChild(gUITool::createLabel(22, {40, 40}, host::HAlign::Center, host::VAlign::Center))),
      _changes(gEventMgr.regEvent(gEventConst::NUMBER_TIPS_CHANGED, std::bind_front(&NumberTips::onNumChanged, this)))
{
    setName(nodeName(_id));
    setScale(0.85);
    _text.setAnchorPoint(ScreenTool::apc);
    gUITool::setNodeInCenter(_text, *this);
}

NumberTips& NumberTips::addNumberTip(const std::string& id, host::Node& parent, const BadgeValue& value,
                                     std::optional<host::Vec2> offset, std::optional<double> scale)
{
    // A badge that is already there keeps its place and scale; `offset` and `scale` count only
    // when it is made.
    auto* badge = parent.findNode<NumberTips>(nodeName(id));
    if (!badge) {
        badge = &parent.addChild(host::make<NumberTips>(id), 999);
        const host::Size size = parent.getContentSize();
        // Without an offset, a parent of 100 × 60 puts it at (80, 40).
        badge->_basePosition = offset ? size.center() - badge->getContentSize().center() + *offset
                                      : host::Vec2(size.width - 20, size.height - 20);
        badge->setOffsetPos({});
        badge->setScale(scale.value_or(badge->getScale()));
    }
    gEventMgr.trigEvent(gEventConst::NUMBER_TIPS_CHANGED, id, value);
    return *badge;
}

void NumberTips::setTipsScale(host::Node& parent, const std::string& id, double scale)
{
    if (auto* badge = parent.findNode(nodeName(id)))
        badge->setScale(scale);
}

void NumberTips::onNumChanged(std::string_view id, const BadgeValue& value)
{
    if (id != _id)
        return;
    // A value that is not a number shows the bare dot. A count of 0 or less hides the badge.
    const int* count = std::get_if<int>(&value);
    setVisible(!count || *count > 0);
    _text.setString(count ? std::to_string(*count) : "");
}

} // namespace moru
