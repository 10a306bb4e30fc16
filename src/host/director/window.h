/// The desktop window: shows a director's scene, letterboxed, and feeds it the mouse and the keyboard.
#pragma once

#include "host/render/frame_stats.h"
#include "host/render/image.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace moru::host {

class Director;

/// There is no display, or no OpenGL ES 2 on it. The message is one line meant for the user.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title = "Moru";
    /// In screen points. Empty: the shape of the scene, as large as fits the screen comfortably.
    Size size{};
    /// Draws without any display, for tests and benchmarks.
    bool offscreen = false;
};

/// Starts the video driver, which a window also does. Calling it first tells of a missing display before sound and the
/// rest of the game have started and had their say. Throws DisplayError.
void startVideo(bool offscreen = false);

/// It may be opened at any time during the director's life, so a test pays for one only when it wants a picture.
class Window {
public:
    /// Throws DisplayError.
    explicit Window(Director& director, const WindowOptions& options = {});
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// The main loop, until the director quits: input, `step(seconds)`, drawing, and sleep for the rest of the frame.
    /// `step` must step the director; it goes on being called while the window is minimised.
    void run(const std::function<void(double)>& step);

    /// The parts of the loop, for an owner with a clock of its own.
    void pollEvents();
    FrameStats drawFrame();
    /// From now on each frame is drawn to the end before `drawFrame` returns, as when presenting waits for a screen.
    /// Offscreen, presenting returns at once, and a software renderer then lines up the frames of an owner that draws
    /// as fast as it can, keeping the memory of the longest line it ever had.
    void waitForEachFrame();

    /// The scene as it is now, without letterbox or statistics.
    Image capture();
    /// Saves that as a PNG. Throws when it cannot be written.
    void saveScreenshot(const std::filesystem::path& file);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace moru::host
