/// Drives the real client as a player would, on a stepped clock: finds nodes by name, taps and drags them through the
/// real touch path, types, reads labels and saves screenshots.
#pragma once

#include "app/game.h"
#include "host/director/window.h"
#include "support/temp_dir.h"
#include "support/wait_for.h"

namespace moru::test {

/// A node is addressed by a path of names, each searched for inside the one before: "lvMail/item#2/spbtnGet". Only
/// shown nodes count. Of several with a name the path takes the one in the frontmost layer or pop-up that has any, and
/// there the first in drawing order, or with "#n" the n-th. A name in quotes stands for a label with that text, and a
/// pop-up goes by the name of its layout, as in "view_menu/'设置'".
///
/// Whatever the client throws reaches the test, and so does a node that is not there.
class Client {
public:
    static constexpr double frameSeconds = 1.0 / 60;

    /// No scene runs until the test calls `game().startup()` or `show`. Sound is off unless `options` brings some.
    explicit Client(GameOptions options = {});
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
    ~Client();

    Game& game() { return *_game; }

    template <std::derived_from<host::Scene> S, class... Args>
    S& show(Args&&... args)
    {
        const auto scene = host::make<S>(std::forward<Args>(args)...);
        host::director().replaceScene(scene);
        step();
        return *scene;
    }

    template <std::derived_from<host::Scene> S>
    bool isShowing() const
    {
        return dynamic_cast<S*>(host::director().getRunningScene()) != nullptr;
    }

    // Time

    void step(double dt = frameSeconds);
    /// From now on each step draws into the window as well, as the game does on a desktop, where presenting waits
    /// for the screen: each frame is drawn to the end before the next step.
    void drawEveryFrame();
    /// Steps through that much game time without waiting.
    void run(double seconds);
    /// Steps until the condition holds, giving sockets and other processes real time as well. False after the timeout.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double timeoutSeconds = PATIENCE.count());
    /// Waits until the node is shown and input is on.
    host::Node& waitFor(std::string_view path, double timeoutSeconds = PATIENCE.count());

    // Looking

    host::Node* find(std::string_view path) const;
    bool has(std::string_view path) const { return find(path) != nullptr; }
    host::Node& get(std::string_view path) const;
    /// How many nodes the last name of the path matches.
    int count(std::string_view path) const;
    /// The text of a label, or of all labels inside another node, joined by "|".
    std::string text(std::string_view path) const;
    static host::Vec2 centerOf(const host::Node& node);

    /// The first call opens a window without a display, half the size of the screen.
    host::Window& window();
    void screenshot(const std::filesystem::path& file);

    // Acting. Each ends with the time that a pop-up needs to open or close, unless `settle` says otherwise.

    static constexpr double settleSeconds = 0.3;

    /// Scrolls the node into view first when it is in a list.
    void tap(std::string_view path, double settle = settleSeconds);
    void tapAt(host::Vec2 point, double settle = settleSeconds);
    /// Presses, stays for `holdSeconds`, moves in `seconds` and releases.
    void drag(host::Vec2 from, host::Vec2 to, double seconds = 0.2, double holdSeconds = 0,
              double settle = settleSeconds);
    /// Taps an edit box and types.
    void type(std::string_view path, std::string_view text);
    void scrollIntoView(const host::Node& node);

private:
    TempDir _dataDir;
    std::unique_ptr<Game> _game;
    std::unique_ptr<host::Window> _window;
    bool _drawsEveryFrame = false;
};

} // namespace moru::test
