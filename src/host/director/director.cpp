/*
 * Runs one current scene and carries out the change to the next. A request only parks a scene in
 * _nextScene; step takes it up, either swapping at once or opening a fade, and _fade then holds
 * the old scene until its time is over. From the start of a change until its finish the stage has
 * no touch root. Timers and hooks run through the guard of the stage.
 */
#include "host/director/director.h"

#include "host/action/elapsed.h"
#include "host/render/assets.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace moru::host {
namespace {

Director* currentDirector = nullptr;

} // namespace

Size fitDesign(Size design, Size frame, ResolutionPolicy policy)
{
    // For a design of 1080 × 1920 and a frame of 1000 × 2000, FixedWidth gives 1080 × 2160 and
    // FixedHeight 960 × 1920.
    if (policy == ResolutionPolicy::FixedWidth)
        return {design.width, std::round(design.width * frame.height / frame.width)};
    return {std::round(design.height * frame.width / frame.height), design.height};
}

Director& director()
{
    if (!currentDirector)
        throw std::logic_error("there is no director");
    return *currentDirector;
}

Director::Director(Size visibleSize)
    : _assets(std::make_unique<Assets>()), _stage(visibleSize),
      _scheduler([this](const std::function<void()>& callback) { _stage.guard(callback); })
{
    currentDirector = this;
}

Director::~Director()
{
    // Must come before the pointer is cleared, since code that runs while a scene exits may still
    // call director().
    clearScenes();
    currentDirector = nullptr;
}

void Director::step(double dt)
{
    // A fade that ends here is cleared before the check below, so a waiting request can begin in
    // the same step.
    if (_fade) {
        _fade->elapsed += dt;
        if (hasElapsed(_fade->seconds, _fade->elapsed))
            finishSceneChange();
    }
    if (_nextScene && !_fade)
        beginSceneChange();

    _scheduler.advance(dt);
    _stage.advance(dt);
    _stage.endFrame();
}

void Director::draw(Canvas& canvas)
{
    // With a fade of 2 seconds, 0.5 elapsed gives progress 0.25: the old scene under half
    // darkness. The scenes swap at 0.5, when the picture is fully black.
    const double progress = _fade ? _fade->elapsed / _fade->seconds : 1;
    if (Scene* shown = progress < 0.5 ? _fade->from.get() : _scene.get())
        shown->visit(canvas, {});
    if (_fade) {
        const double darkness = 1 - std::abs(2 * progress - 1);
        canvas.fillRect({{}, getVisibleSize()}, {.color = Color::black().withAlpha(255 * darkness)});
    }
}

void Director::replaceScene(std::shared_ptr<Scene> scene, double fadeSeconds)
{
    // The request that is overruled may be what is calling.
    Stage::keepAlive(std::exchange(_nextScene, scene == _scene ? nullptr : std::move(scene)));
    _nextFadeSeconds = fadeSeconds;
}

void Director::beginSceneChange()
{
    // Taken first: a hook below may already ask for the scene after this one.
    auto next = std::exchange(_nextScene, nullptr);
    const double fadeSeconds = _nextFadeSeconds;

    _stage.setTouchRoot(nullptr);
    touches().cancel();
    _stage.guard([this] { keyboard().blur(); });
    if (_scene)
        _stage.startLeaving(*_scene);
    // The fade keeps its own reference to the old scene, because _scene is overwritten below.
    if (fadeSeconds > 0)
        _fade = {_scene, fadeSeconds};
    else
        retire(_scene);

    _scene = std::move(next);
    _stage.enter(*_scene);
    if (!_fade)
        finishSceneChange();
}

void Director::finishSceneChange()
{
    if (_fade)
        retire(_fade->from);
    _fade.reset();
    _stage.setTouchRoot(_scene.get());
    _stage.finishEntering(*_scene);
}

// Taken by value, so the scene outlives its own exit even if a member that held it is reset
// meanwhile.
void Director::retire(std::shared_ptr<Scene> scene)
{
    if (!scene)
        return;
    _stage.startLeaving(*scene);
    _stage.exit(*scene);
    Stage::keepAlive(std::move(scene));
}

void Director::clearScenes()
{
    _stage.setTouchRoot(nullptr);
    if (_fade)
        retire(_fade->from);
    retire(_scene);
    _fade.reset();
    _scene.reset();
    _nextScene.reset();
    _stage.endFrame();
}

void Director::purgeCaches()
{
    _stage.parsedFiles().clear();
    _assets->purge();
    _animations = {};
}

void Director::setInBackground(bool inBackground)
{
    if (std::exchange(_inBackground, inBackground) == inBackground)
        return;
    touches().cancel();
    if (const auto& hook = inBackground ? _hooks.enterBackground : _hooks.enterForeground)
        _stage.guard(hook);
}

void Director::becomeActive()
{
    if (_hooks.becomeActive)
        _stage.guard(_hooks.becomeActive);
}

} // namespace moru::host
