/*
 * Steps a sprite through an animation's pictures by letting a tween keep the time and turning its
 * progress into a frame index. When the action starts, it notes the sprite and its current picture
 * before the clock does. The cache shares animations as pointers to const data, so one that is
 * playing stays alive when its name is given to another.
 */
#include "host/action/animation.h"

#include "host/action/actions.h"
#include "host/node/sprite.h"

#include <algorithm>

namespace moru::host {
namespace {

class Animate final : public Action::Behavior {
public:
    explicit Animate(AnimationPtr animation)
        : _animation(std::move(animation)), _clock(tween(_animation->duration(), [this](double t) { show(t); }))
    {}

    void start(Node& node) override
    {
        _sprite = dynamic_cast<Sprite*>(&node);
        if (_sprite)
            _earlier = _sprite->getPicture();
        _clock.start(node);
    }

    Action::Leftover advance(const Action::Run& run, double dt) override { return _clock.advance(run, dt); }

private:
    void show(double progress)
    {
        if (!_sprite)
            return;
        const auto& frames = _animation->frames;
        // With 4 frames, progress 0.5 gives frame 2; progress 1 gives 4, one past the last, which
        // is how the end is recognised.
        const auto frame = static_cast<std::size_t>(progress * static_cast<double>(frames.size()));
        if (frame < frames.size())
            _sprite->setPicture(frames[frame]);
        else
            _sprite->setPicture(_animation->restoresPicture ? _earlier : frames.back());
    }

    // Must stay above _clock, whose initialiser reads the duration from it.
    AnimationPtr _animation;
    Action _clock;
    Sprite* _sprite = nullptr;
    Picture _earlier;
};

} // namespace

Action animate(AnimationPtr animation)
{
    // show() relies on this check when it calls frames.back().
    if (!animation || animation->frames.empty())
        return {};
    return Action(std::make_unique<Animate>(std::move(animation)));
}

AnimationPtr AnimationCache::find(std::string_view name) const
{
    const auto found = _animations.find(name);
    return found == _animations.end() ? nullptr : found->second;
}

AnimationPtr AnimationCache::add(std::string name, Animation animation)
{
    return _animations[std::move(name)] = std::make_shared<const Animation>(std::move(animation));
}

} // namespace moru::host
