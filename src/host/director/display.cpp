#include "host/director/display.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <string_view>

#if defined(__SANITIZE_ADDRESS__)
// Under X11, SDL reaches input methods through the session bus, and libdbus keeps what that connection allocated
// until the process ends. It is the library's, not a leak of ours, so the leak check leaves it out.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}

// The sanitizer's record of the thread-local blocks of libraries loaded at run time, such as the graphics driver, can
// hold garbage with this C library, and the leak check at exit then crashes on it. Ours are static and still scanned.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif

namespace moru::host {
namespace {

constexpr int SMALLEST_SIDE = 180;
constexpr int USUAL_REFRESH_RATE = 60;
/// The pixels of a picture of 512 × 512.
constexpr int LARGE_BLOCK_BYTES = 1 << 20;

[[noreturn]] void fail(std::string_view reason)
{
    throw DisplayError("Cannot open a window: " + std::string(reason));
}

bool isSet(const char* variable)
{
    const char* value = SDL_getenv(variable);
    return value && *value != '\0';
}

/// The shape of the scene, with room left on the screen for a title bar.
Size comfortableSize(Size scene)
{
    SDL_Rect screen{};
    if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") || SDL_GetDisplayUsableBounds(0, &screen) != 0)
        return scene * 0.5;
    return scene * std::min({1.0, 0.9 * screen.w / scene.width, 0.9 * screen.h / scene.height});
}

void chooseVideoDriver(bool offscreen)
{
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        return;
    }
    if (isSet("SDL_VIDEODRIVER") || SDL_GetPlatform() != std::string_view("Linux"))
        return;
    // Left to choose, SDL would settle for a window that nobody can see.
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY"))
        fail("there is no display (set DISPLAY, or SDL_VIDEODRIVER=offscreen to run without one)");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
}

SDL_Window* openWindow(Size sceneSize, const WindowOptions& options)
{
    startVideo(options.offscreen);
    const Size size = options.size.isEmpty() ? comfortableSize(sceneSize) : options.size;
    SDL_Window* window = SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(SDL_lround(size.width)),
        static_cast<int>(SDL_lround(size.height)), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        fail(SDL_GetError());
    return window;
}

} // namespace

// Video and the graphics driver stay up until the process ends: drivers load slowly, and leak when unloaded.
void startVideo(bool offscreen)
{
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        return;
#if defined(__GLIBC__)
    // Decoded pictures, their reduced copies and the driver's textures are blocks of megabytes that come and go with
    // the screens. Once the first of them is freed, the C library would by default raise its limit for mapping a block
    // of its own above their size and from then on carve them out of the heap, whose holes it rarely gives back: the
    // resident memory then wanders by tens of megabytes from match to match. With a fixed limit each such block is
    // mapped by itself and given back when it is freed.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
#endif
    chooseVideoDriver(offscreen);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_SCALING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail(SDL_GetError());

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    if (SDL_GL_LoadLibrary(nullptr) != 0)
        fail(SDL_GetError());
}

Display::Display(Size sceneSize, const WindowOptions& options)
    : _sceneSize(sceneSize), _window(openWindow(sceneSize, options), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext)
{
    if (!_context)
        fail(SDL_GetError());
    if (!options.offscreen)
        SDL_SetWindowMinimumSize(_window.get(), SMALLEST_SIDE, SMALLEST_SIDE);
    _waitsForScreen = SDL_GL_SetSwapInterval(1) == 0;
    SDL_StopTextInput();
}

Viewport Display::viewport() const
{
    SDL_Point points{};
    SDL_Point pixels{};
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
    return {_sceneSize, {points.x, points.y}, {std::max(1, pixels.x), std::max(1, pixels.y)}};
}

void Display::present()
{
    SDL_GL_SwapWindow(_window.get());
}

void Display::finishDrawing()
{
    glFinish();
}

double Display::frameSeconds() const
{
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    const double period = 1.0 / (mode.refresh_rate > 0 ? mode.refresh_rate : USUAL_REFRESH_RATE);
    // Some drivers promise to wait for the screen and do not, so there is a limit even then: a little short of the
    // period, so that it never costs a refresh.
    return _waitsForScreen ? period * 0.95 : period;
}

} // namespace moru::host
