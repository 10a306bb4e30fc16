/*
 * Empties the SDL event queue once per poll and offers each event to the mouse, keyboard and life
 * cycle handlers, which ignore the kinds that don't concern them. Mouse positions are converted
 * from window points to scene units with the viewport of that poll. Once the queue is empty, text
 * input is matched to the keyboard's focus, which the events just handled may have changed.
 */
#include "host/director/input.h"

#include "host/director/director.h"

#include <SDL.h>

namespace moru::host {
namespace {

std::optional<Key> editingKey(SDL_Keycode code)
{
    switch (code) {
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_ESCAPE:
        return Key::Escape;
    case SDLK_TAB:
        return Key::Tab;
    default:
        return std::nullopt;
    }
}

// Ctrl+V, Command+V and Shift+Insert. One matching modifier bit is enough, so the left and right
// keys both count.
bool isPaste(const SDL_Keysym& key)
{
    return (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0) ||
           (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT) != 0);
}

std::string clipboardText()
{
    // SDL allocates this text and wants it back through SDL_free; a null result becomes an empty
    // string.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

} // namespace

void Input::poll(const Viewport& viewport)
{
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        handleMouse(event, viewport);
        Stage::current().guard([&] { handleKeyboard(event); });
        handleLifeCycle(event);
    }
    followFocus(viewport);
}

void Input::handleMouse(const SDL_Event& event, const Viewport& viewport)
{
    TouchDispatcher& touches = _director.touches();
    // The added half aims at the middle of a window point: x = 10 is looked up as 10.5.
    const auto pointAt = [&](int x, int y) { _pointer = viewport.sceneToPoints().inverse().apply({x + 0.5, y + 0.5}); };
    const auto isOverScene = [&] { return Rect({}, _director.getVisibleSize()).contains(_pointer); };

    switch (event.type) {
    case SDL_MOUSEMOTION:
        pointAt(event.motion.x, event.motion.y);
        touches.move(_pointer);
        break;
    case SDL_MOUSEBUTTONDOWN:
        pointAt(event.button.x, event.button.y);
        // Only a press has to start inside the visible scene. Moves and releases are passed on
        // from anywhere, so a drag that leaves the scene can still end.
        if (event.button.button == SDL_BUTTON_LEFT && isOverScene())
            touches.press(_pointer);
        break;
    case SDL_MOUSEBUTTONUP:
        pointAt(event.button.x, event.button.y);
        if (event.button.button == SDL_BUTTON_LEFT)
            touches.release(_pointer);
        break;
    case SDL_MOUSEWHEEL:
        // The event is handled at the pointer position remembered from the last mouse event.
        if (event.wheel.preciseY != 0 && isOverScene())
            touches.wheel(_pointer, event.wheel.preciseY);
        break;
    default:
        break;
    }
}

void Input::handleKeyboard(const SDL_Event& event)
{
    Keyboard& keyboard = _director.keyboard();
    if (!keyboard.isActive())
        return;

    if (event.type == SDL_TEXTINPUT) {
        _isComposing = false;
        keyboard.type(event.text.text);
    } else if (event.type == SDL_TEXTEDITING) {
        // An empty text means that the composition is over. Until then key presses are skipped
        // below, so a Backspace meant for the input method doesn't also edit the field.
        _isComposing = event.edit.text[0] != '\0';
        keyboard.compose(event.edit.text);
    } else if (event.type == SDL_KEYDOWN && !_isComposing) {
        if (isPaste(event.key.keysym))
            keyboard.type(clipboardText());
        else if (const auto key = editingKey(event.key.keysym.sym))
            keyboard.press(*key);
    }
}

void Input::handleLifeCycle(const SDL_Event& event)
{
    if (event.type == SDL_QUIT)
        _director.quit();
    else if (event.type == SDL_APP_DIDENTERBACKGROUND || event.type == SDL_APP_WILLENTERFOREGROUND)
        _director.setInBackground(event.type == SDL_APP_DIDENTERBACKGROUND);
    if (event.type != SDL_WINDOWEVENT)
        return;

    // Several of these events can report the same state; setInBackground ignores the repeats.
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        _director.setInBackground(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        _director.setInBackground(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        // Not every desktop reports the restoring.
        _director.setInBackground(false);
        _director.becomeActive();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        _director.touches().cancel();
        break;
    default:
        break;
    }
}

void Input::followFocus(const Viewport& viewport)
{
    const Keyboard& keyboard = _director.keyboard();
    const auto wanted =
        keyboard.isActive() ? std::optional(viewport.sceneToPoints().bounds(keyboard.getArea())) : std::nullopt;
    // SDL is told only of differences. As the area is in window points, resizing the window counts
    // as one even if the field stays where it is.
    if (wanted == _textArea)
        return;

    if (wanted) {
        const SDL_Rect area{static_cast<int>(wanted->x), static_cast<int>(wanted->y), static_cast<int>(wanted->width),
                            static_cast<int>(wanted->height)};
        SDL_SetTextInputRect(&area);
        // Input that is already on only gets its new rectangle.
        if (!_textArea)
            SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
        // Without focus handleKeyboard returns early and would miss the event that ends a
        // composition; a flag left set would block the keys at the next focus.
        _isComposing = false;
    }
    _textArea = wanted;
}

} // namespace moru::host
