/// Turns the operating system's events into touches, typing and the director's life cycle.
#pragma once

#include "host/render/viewport.h"

#include <optional>

union SDL_Event;

namespace moru::host {

class Director;

class Input {
public:
    explicit Input(Director& director) : _director(director) {}

    void poll(const Viewport& viewport);

private:
    void handleMouse(const SDL_Event& event, const Viewport& viewport);
    void handleKeyboard(const SDL_Event& event);
    void handleLifeCycle(const SDL_Event& event);
    /// Switches the input method on and off with the keyboard's focus.
    void followFocus(const Viewport& viewport);

    Director& _director;
    Vec2 _pointer;
    std::optional<Rect> _textArea;
    bool _isComposing = false;
};

} // namespace moru::host
