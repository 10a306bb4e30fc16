/*
 * Plays a frame range of a layout's tracks on a node tree. `Timeline::play` wraps a `Playback` in
 * an action; its `start` looks up the nodes by name, and `advance` turns elapsed time into a frame
 * and poses them. The shared data is read-only, so several playbacks can use it side by side.
 */
#include "host/layout/timeline.h"

#include "host/effect/particle_system.h"
#include "host/layout/blueprint.h"

#include <cmath>

namespace moru::host {

namespace {

void restartParticles(const Node& parent)
{
    for (const NodePtr& child : parent.getChildren()) {
        if (auto* particles = dynamic_cast<ParticleSystem*>(child.get()))
            particles->restart();
        restartParticles(*child);
    }
}

class Playback final : public Action::Behavior {
public:
    Playback(std::shared_ptr<const Timeline::Data> data, FrameRange range, bool loop)
        : _data(std::move(data)), _range(range), _loop(loop)
    {}

    void start(Node& root) override
    {
        _elapsed = 0;
        _targets.clear();
        // Names are resolved once here rather than at each frame; the weak reference lets a node
        // go away during playback.
        for (const Track& track : _data->tracks)
            if (Node* node = root.findNode(track.node))
                _targets.push_back({&track, node->weak_from_this()});
        restartParticles(root);
    }

    Action::Leftover advance(const Action::Run& /*run*/, double dt) override
    {
        const double duration = (_range.last - _range.first) * Timeline::FRAME_SECONDS;
        _elapsed += dt;
        // For frames 10 to 60 the duration is 50 × 0.02 = 1 second. At 1.25 seconds a single run
        // poses frame 60 and hands back 0.25, while a loop wraps to 0.25 and shows frame 10 + 12.5
        // = 22.5.
        if (!_loop && _elapsed >= duration) {
            pose(_range.last);
            return _elapsed - duration;
        }
        // A range of one frame has duration 0, and `fmod` by 0 would give NaN.
        _elapsed = duration > 0 ? std::fmod(_elapsed, duration) : 0;
        pose(_range.first + _elapsed / Timeline::FRAME_SECONDS);
        return std::nullopt;
    }

private:
    struct Target {
        const Track* track;
        std::weak_ptr<Node> node;
    };

    void pose(double frame) const
    {
        for (const Target& target : _targets)
            if (const NodePtr node = target.node.lock())
                target.track->pose(*node, frame);
    }

    std::shared_ptr<const Timeline::Data> _data;
    FrameRange _range;
    bool _loop;
    double _elapsed = 0;
    std::vector<Target> _targets;
};

} // namespace

FrameRange Timeline::getAnimation(std::string_view name) const
{
    const auto found = _data->animations.find(name);
    if (found == _data->animations.end())
        throw DataError(_data->file + ": no animation \"" + std::string(name) + '"');
    return found->second;
}

Action Timeline::play(std::string_view name, bool loop) const
{
    return Action(std::make_unique<Playback>(_data, getAnimation(name), loop));
}

} // namespace moru::host
