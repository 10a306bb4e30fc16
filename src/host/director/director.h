/// Runs the client's scenes, timers and input on a clock given from outside. It needs no window.
#pragma once

#include "host/action/animation.h"
#include "host/action/scheduler.h"
#include "host/node/scene.h"
#include "host/node/stage.h"

namespace moru::host {

class Assets;

enum class ResolutionPolicy : std::uint8_t { FixedHeight, FixedWidth };

/// The size in design units of a device frame: one side is the design's and the other follows the frame's shape.
Size fitDesign(Size design, Size frame, ResolutionPolicy policy);

/// There is one at a time. Destroying it makes its scene exit.
class Director {
public:
    /// What the application wants to be told; any of them may be empty.
    struct Hooks {
        std::function<void()> enterBackground{};
        std::function<void()> enterForeground{};
        std::function<void()> becomeActive{};
    };

    explicit Director(Size visibleSize = {1080, 1920});
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director();

    /// One frame without drawing: the pending scene change, timers, actions, and the release of removed nodes.
    void step(double dt);
    void draw(Canvas& canvas);

    /// Takes effect with the next step, or after the transition under way; of several requests the last one counts.
    /// At once: the old scene exits, then the new one enters. With a fade through black: the old scene's exit
    /// transition starts and the new scene enters; when the fade is over, the old one exits and the new one's entry
    /// finishes.
    void replaceScene(std::shared_ptr<Scene> scene, double fadeSeconds = 0);
    /// Null before the first scene and during a fade, when no node gets touches either.
    Scene* getRunningScene() const { return isInTransition() ? nullptr : _scene.get(); }
    /// The scene that entered last, even while it is fading in.
    Scene* getCurrentScene() const { return _scene.get(); }
    bool isInTransition() const { return _fade.has_value(); }
    /// Makes the scenes exit now and drops them, for an owner whose other members they still need while they do.
    void clearScenes();

    Size getVisibleSize() const { return _stage.getVisibleSize(); }
    /// The sum of all steps, in seconds.
    double getTime() const { return _stage.getTime(); }

    Scheduler& scheduler() { return _scheduler; }
    TouchDispatcher& touches() { return _stage.touches(); }
    Keyboard& keyboard() { return _stage.keyboard(); }
    AnimationCache& animations() { return _animations; }
    /// Makes later loads read pictures and fonts afresh, after an update has replaced files.
    void purgeCaches();

    /// With a handler, an exception from a timer, action, touch or scene hook ends that callback only.
    void setErrorHandler(Stage::ErrorHandler handler) { _stage.setErrorHandler(std::move(handler)); }
    void setHooks(Hooks hooks) { _hooks = std::move(hooks); }
    /// The window reports these. Only a change runs a hook.
    void setInBackground(bool inBackground);
    bool isInBackground() const { return _inBackground; }
    void becomeActive();

    /// Whether the window shows frame rate and draw calls.
    void setDisplayStats(bool display) { _displaysStats = display; }
    bool isDisplayingStats() const { return _displaysStats; }

    /// Asks the main loop to end after this frame.
    void quit() { _quitting = true; }
    bool isQuitting() const { return _quitting; }

private:
    struct Fade {
        std::shared_ptr<Scene> from;
        double seconds = 0;
        double elapsed = 0;
    };

    void beginSceneChange();
    void finishSceneChange();
    void retire(std::shared_ptr<Scene> scene);

    std::unique_ptr<Assets> _assets;
    Stage _stage;
    Scheduler _scheduler;
    AnimationCache _animations;
    Hooks _hooks;

    std::shared_ptr<Scene> _scene;
    std::shared_ptr<Scene> _nextScene;
    double _nextFadeSeconds = 0;
    std::optional<Fade> _fade;
    bool _inBackground = false;
    bool _displaysStats = false;
    bool _quitting = false;
};

/// The director now alive. Throws std::logic_error when there is none.
Director& director();

} // namespace moru::host
