/*
 * Feeds SDL events to an offscreen window and checks what reaches the director: presses become
 * touches, keys and text go to the focused receiver, and window events run the hooks. Events pass
 * through SDL's own queue, so they have no effect until pollEvents or run takes them out.
 */
#include "host/director/window.h"
#include "stage_fixture.h"

#include <SDL2/SDL.h>

namespace moru::host {
namespace {

using testing::ElementsAre;

class Typist final : public TextReceiver {
public:
    // The calls in order: text as it is, a composition in brackets, < for Backspace, ? for another
    // key, a full stop for lost focus.
    std::string transcript;

private:
    void onText(std::string_view text) override { transcript += text; }
    void onComposition(std::string_view text) override { transcript += "(" + std::string(text) + ")"; }
    void onKey(Key key) override { transcript += key == Key::Backspace ? "<" : "?"; }
    void onFocusLost() override { transcript += "."; }
};

/// The scene is 270 points wide, with bars of 265 on either side.
class WindowTest : public test::StageFixture {
protected:
    // Takes out whatever creating the window has queued, so that a test starts with its own
    // events.
    WindowTest() { window.pollEvents(); }

    void send(SDL_Event event)
    {
        SDL_PushEvent(&event);
        window.pollEvents();
    }

    void pressKey(SDL_Keycode key, Uint16 modifiers = 0)
    {
        send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key, .mod = modifiers}}});
    }

    Window window{director, {.size = {800, 480}, .offscreen = true}};
};

TEST_F(WindowTest, TheLeftButtonIsTheFingerExceptOnTheBars)
{
    std::vector<Vec2> presses;
    scene->addTouchListener({.onBegan = [&](const Touch& touch) {
        presses.push_back(touch.location);
        return false;
    }});
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 264, .y = 0}});
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 400, .y = 0}});
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 265, .y = 0}});
    // A window pixel is 4 scene units and a press counts at the pixel's centre: half a pixel from
    // the left is 2, half a pixel below the top is 1920 - 2, as y points up.
    EXPECT_THAT(presses, ElementsAre(Vec2(2, 1918)));
}

TEST_F(WindowTest, KeysBelongToTheInputMethodWhileItComposes)
{
    const auto typist = std::make_shared<Typist>();
    director.keyboard().focus(typist, {0, 0, 100, 40});
    window.pollEvents();

    send({.edit = {SDL_TEXTEDITING, 0, 0, "mo"}});
    pressKey(SDLK_BACKSPACE);
    send({.text = {SDL_TEXTINPUT, 0, 0, "摩"}});
    pressKey(SDLK_BACKSPACE);
    SDL_SetClipboardText("露");
    pressKey(SDLK_v, KMOD_LCTRL);
    director.keyboard().focus(std::make_shared<Typist>(), {});
    pressKey(SDLK_BACKSPACE);

    // Of three Backspaces one shows: the first falls in the composition, the last comes after the
    // focus has moved.
    EXPECT_EQ(typist->transcript, "(mo)摩<露.");
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(WindowTest, MinimisingRunsEachHookOnceAndClosingEndsTheLoop)
{
    director.setHooks({note("background"), note("foreground"), note("active")});
    for (const Uint8 change :
         {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED})
        send({.window = {.type = SDL_WINDOWEVENT, .event = change}});
    EXPECT_THAT(takeNotes(), ElementsAre("background", "foreground", "active"));

    SDL_Event quit{.type = SDL_QUIT};
    // Pushed without a poll so that run itself finds it.
    SDL_PushEvent(&quit);
    window.run(note("step"));
    EXPECT_THAT(notes, ElementsAre("step"));
}

} // namespace
} // namespace moru::host
