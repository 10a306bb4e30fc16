/// The red dot on a button that shows a count, and follows the changes announced for its id.
#pragma once

#include "host/node/label.h"
#include "host/node/sprite.h"
#include "tool/event_const.h"
#include "tool/signal.h"

#include <optional>

namespace moru {

class NumberTips final : public host::Sprite {
public:
    explicit NumberTips(std::string id);

    /// Gives the parent its one badge of that id, near its top right corner or else at an offset from its centre, and
    /// announces the value to all badges of the id.
    static NumberTips& addNumberTip(const std::string& id, host::Node& parent, const BadgeValue& value,
                                    std::optional<host::Vec2> offset = {}, std::optional<double> scale = {});
    static void setTipsScale(host::Node& parent, const std::string& id, double scale);

    /// Moves it from where `addNumberTip` put it.
    void setOffsetPos(host::Vec2 offset) { setPosition(_basePosition + offset); }
    /// Stops following the announcements, for good.
    void dispose() { _changes.reset(); }

private:
    void onNumChanged(std::string_view id, const BadgeValue& value);
    void onExit() override { dispose(); }

    std::string _id;
    host::Label& _text;
    host::Vec2 _basePosition;
    Subscription _changes;
};

} // namespace moru
