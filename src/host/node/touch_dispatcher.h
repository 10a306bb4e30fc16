/// Carries the one finger to the listeners of the running scene. The window feeds it, and so do tests.
#pragma once

#include "host/node/node.h"

namespace moru::host {

class TouchDispatcher {
public:
    explicit TouchDispatcher(Stage& stage) : _stage(stage) {}

    /// Points are in the coordinates of the scene.
    void press(Vec2 location);
    void move(Vec2 location);
    void release(Vec2 location);
    void cancel();
    void wheel(Vec2 location, double notches);

    /// The global switch. It outlasts scenes, and a touch in progress is cancelled if the switch stays off.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    /// The node that a touch at the point would be offered to first, if its content holds the point: what a player
    /// reaches there. Null while the switch is off.
    Node* frontmostAt(Vec2 location) const;

    /// Cancels the touch in progress for the listeners of one node, or of all nodes but one.
    void cancelFor(const Node& node);
    void cancelExceptFor(const Node& node);

private:
    struct Target {
        NodePtr node;
        std::shared_ptr<Node::Listener> listener;

        bool isLive() const;
    };

    static void collect(Node& node, Vec2 location, bool shown, std::vector<Target>& frontToBack);
    std::vector<Target> targetsAt(Vec2 location) const;
    bool claims(const Target& target);
    void follow(Vec2 location);
    void finish(std::function<void(const Touch&)> TouchListener::*callback,
                const std::function<bool(const Node&)>& concerns);

    Stage& _stage;
    bool _enabled = true;
    Touch _touch;
    std::vector<Target> _claims;
};

} // namespace moru::host
