/// The timed effects that screens share. Each runs as an action of its node, and so ends with the node.
#pragma once

#include "host/node/label.h"

#include <functional>
#include <optional>
#include <string>

namespace moru {

using Callback = std::function<void()>;

namespace gUITool {

struct RiseOptions {
    double duration = 0.2;
    double offset = 30;
    /// The node's own scale when absent.
    std::optional<double> toScale{};
};

struct JumpOptions {
    host::Vec2 pos{0, 100};
    /// When absent, 0.5 for a jump by `pos` and 1 for a jump to it.
    std::optional<double> duration{};
    double height = 0;
    int times = 0;
    bool isRemoveSelf = true;
};

void moveTo(host::Node& node, host::Vec2 position, double seconds = 0.2, Callback done = {});
void scaleTo(host::Node& node, double scale, double seconds = 0.2, Callback done = {});
void RotateBy(host::Node& node, double degrees, double seconds = 0.2, Callback done = {});
void fadeToAndFadeOut(host::Node& node, double duration = 0.1, int opacity = 155);
host::ActionId delayCallFunc(host::Node& node, double seconds, Callback function);

/// A moru appears on the board.
void moruPop(host::Node& node, Callback done = {});
/// A pop-up opens or closes.
host::ActionId popUp(host::Node& node, Callback done = {});
host::ActionId popDown(host::Node& node, Callback done = {});
void popShake(host::Node& node);

/// Grows, rises and fades, then removes the node.
void sacleMoveUpAndFadeOut(host::Node& node, const RiseOptions& options = {});
void jumpByAndFadeOut(host::Node& node, const JumpOptions& options = {});
void jumpToAndFadeOut(host::Node& node, const JumpOptions& options = {}, Callback done = {});

} // namespace gUITool

namespace gTimeTool {

host::ActionId downCountCall(host::Node& node, double seconds, Callback function);

/// Stops the label's actions and counts down on it, once a second, to the end text. With no time left it shows the end
/// text at once and does not call `onEnd`.
void downCount(host::Label& label, double seconds, std::string prefix = {}, std::string endText = {},
               Callback onEnd = {});

} // namespace gTimeTool
} // namespace moru
