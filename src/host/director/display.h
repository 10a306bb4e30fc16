/// The operating system's window with its OpenGL ES 2 context.
#pragma once

#include "host/director/window.h"
#include "host/render/viewport.h"

struct SDL_Window;

namespace moru::host {

class Display {
public:
    /// Throws DisplayError.
    Display(Size sceneSize, const WindowOptions& options);

    Viewport viewport() const;
    void present();
    /// Returns once the driver has drawn all that it was given.
    static void finishDrawing();
    /// The shortest time that a frame should take.
    double frameSeconds() const;

private:
    Size _sceneSize;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    bool _waitsForScreen = false;
};

} // namespace moru::host
