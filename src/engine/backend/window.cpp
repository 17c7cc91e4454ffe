/*
 * Connects the engine to the desktop through SDL, either with a visible game window or with a
 * hidden one for drawing off screen. Both ways run StartVideo first, then open an SDL window, then
 * build the graphics on it, and CloseVideo undoes this in reverse. While the game runs, Pump
 * drains SDL's event queue, turns mouse and touch positions into screen coordinates and hands them
 * to the engine's pointer. It also passes on quitting, focus and minimising.
 */
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "engine/backend/desktop.h"
#include "engine/backend/gl_graphics.h"
#include "engine/core/log.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/runtime.h"

namespace {

constexpr int kMouseFinger = 0;

void StartVideo() {
    // Video is started only if it is not running yet, because SDL counts its starts: a second one
    // would keep the video alive after the single SDL_QuitSubSystem in CloseVideo.
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("there is no usable display: {}", SDL_GetError()));
    }
    // These settings need running video, and SDL reads them when it creates a window, so they
    // stand between the two steps. Set later, they would not affect a window that is already open.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // A size is a minimum, so 0 asks for no depth buffer, and drawing must not count on having
    // one.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
}

/// Closes the graphics, and then SDL's video, and with it the GL driver and the threads that it runs. The libraries
/// that the driver loaded stay: what they hold stays theirs, for the leak checker of a sanitized build, and the
/// program is ending anyway.
void CloseVideo(std::unique_ptr<Graphics> graphics) {
    // This must come before anything is closed, while the driver's libraries are still loaded.
    // RTLD_NOLOAD loads nothing new, and RTLD_NODELETE marks what is there to stay after its last
    // dlclose. The main program is listed with an empty name and is skipped.
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
            if (*library->dlpi_name) dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
    // The graphics go first because they were built on a window and GL context that SDL takes down
    // with its video. That also destroys the windows still open, so there is no separate
    // SDL_DestroyWindow.
    graphics.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SDL_Window* OpenWindow(const std::string& title, int height, Uint32 flags) {
    // The width follows from the height in the screen's proportions. Multiplying comes first
    // because it is integer division: kWidth / kHeight alone would give 0 for a screen taller than
    // it is wide.
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          height * Screen::kWidth / Screen::kHeight, height, flags | SDL_WINDOW_OPENGL);
    if (!window) throw std::runtime_error(fmt::format("cannot open an OpenGL ES 3 window: {}", SDL_GetError()));
    return window;
}

SDL_Window* OpenGameWindow(const std::string& title) {
    // Otherwise SDL would repeat a touch as mouse events, and one tap would reach the pointer
    // twice: as its own finger and as kMouseFinger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Without a Wayland session SDL would still try one after X, and libwayland prints its own complaint.
    if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    StartVideo();
    // SDL falls back on a driver that shows nothing, which only helps someone who asked for it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        throw std::runtime_error("there is no usable display");
    }
    SDL_Rect room{0, 0, Screen::kWidth, Screen::kHeight};
    SDL_GetDisplayUsableBounds(0, &room);
    // Takes at most 92 percent of the usable height, rounded down to a multiple of 16: with 1040
    // usable, 956 becomes 944, unless kHeight is less. The value set in room beforehand stands in
    // if the display cannot be queried.
    const int height = std::min(Screen::kHeight, room.h * 92 / 100 / 16 * 16);
    SDL_Window* window = OpenWindow(title, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window, Screen::kWidth / 4, Screen::kHeight / 4);
    // SDL can start with text input on, which would let an input method take key presses.
    SDL_StopTextInput();
    return window;
}

}  // namespace

// The graphics are made from window_, so the class must declare window_ before graphics_: members
// are initialised in the order of declaration.
Window::Window(const std::string& title, const std::filesystem::path& assetFolder)
    : window_(OpenGameWindow(title)), graphics_(MakeGlGraphics(window_, assetFolder)) {}

Window::~Window() { CloseVideo(std::move(graphics_)); }

// Window units, not pixels, which can differ on a high-density display. Mouse events use the same
// units, so ToScreen can combine the two.
Vec2 Window::Size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {width, height};
}

// SDL counts y downwards and the screen upwards, hence the flip. In a window 600 high, with the
// picture's corner at (100, 0) and the picture at half the screen's height, (150, 500) flips to
// (150, 100), moves to (50, 100) and scales to (100, 200). One factor serves both axes, so the
// picture must keep the screen's proportions.
Vec2 Window::ToScreen(Vec2 point) const {
    const Rect picture = Letterbox(Size());
    return (Vec2(point.x, Size().y - point.y) - picture.min) * (Screen::kHeight / picture.Size().y);
}

void Window::SetMinimised(Engine& engine, bool minimised) {
    // Only a change reaches the engine: maximising a window that was not minimised does not touch
    // the pause.
    if (std::exchange(minimised_, minimised) != minimised) engine.SetPaused(minimised);
}

void Window::Pump(Engine& engine) {
    using Change = Pointer::Change;
    engine.keepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    const auto feed = [&](Change change, int finger, Vec2 point) {
        const Vec2 screen = ToScreen(point);
        // Only a press has to begin inside the picture. Moves and releases pass from anywhere, so
        // that a drag that leaves the picture still ends. The pointer can therefore get a release
        // whose press was dropped here.
        if (change != Change::Down || Screen::kRect.Contains(screen)) engine.pointer->Feed(change, finger, screen);
    };
    const auto feedFinger = [&](Change change, const SDL_TouchFingerEvent& touch) {
        // SDL gives touches as fractions of the window, so 0.5 in a width of 800 is 400. The mask
        // keeps the id within an int, and the 1 added keeps it apart from the mouse: id 0 becomes
        // finger 1.
        feed(change, kMouseFinger + 1 + static_cast<int>(touch.fingerId & 0xFFFFFF), Vec2(touch.x, touch.y) * Size());
    };

    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT:
                engine.quitRequested = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                feed(event.button.state == SDL_PRESSED ? Change::Down : Change::Up, kMouseFinger,
                     {event.button.x, event.button.y});
                break;
            case SDL_MOUSEMOTION:
                feed(Change::Move, kMouseFinger, {event.motion.x, event.motion.y});
                break;
            case SDL_MOUSEWHEEL:
                // Purely sideways scrolling has a y of 0 and is dropped.
                if (event.wheel.y != 0)
                    engine.pointer->FeedWheel(ToScreen({event.wheel.mouseX, event.wheel.mouseY}), event.wheel.y);
                break;
            case SDL_FINGERDOWN:
                feedFinger(Change::Down, event.tfinger);
                break;
            case SDL_FINGERMOTION:
                feedFinger(Change::Move, event.tfinger);
                break;
            case SDL_FINGERUP:
                feedFinger(Change::Up, event.tfinger);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const SDL_Keycode key = event.key.keysym.sym;
                // A held key repeats its SDL_KEYDOWN, so FeedKey may hear of several presses
                // before one release.
                if (key == SDLK_ESCAPE || key == SDLK_AC_BACK || key == SDLK_s) {
                    engine.pointer->FeedKey(key == SDLK_s ? Key::S : Key::Back, event.key.state == SDL_PRESSED);
                }
                break;
            }
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        engine.SetFocused(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        engine.SetFocused(false);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        SetMinimised(engine, true);
                        break;
                    case SDL_WINDOWEVENT_MAXIMIZED:
                    case SDL_WINDOWEVENT_RESTORED:
                        SetMinimised(engine, false);
                        break;
                }
                break;
        }
    }
}

// The first call opens the graphics and later calls share them. If opening throws, the static
// stays unset and the next call tries again.
Graphics& OffScreenGraphics() {
    static Graphics* graphics = [] {
        // The override priority makes this win even over SDL_VIDEODRIVER in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Without this SDL turns an interrupt into a quit event, which would have no effect unless
        // someone polls for events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        StartVideo();
        Graphics* opened =
            MakeGlGraphics(OpenWindow({}, Screen::kHeight, SDL_WINDOW_HIDDEN), DefaultAssetFolder()).release();
        // Closed as the program ends, so that none of the GL driver's threads is still running then. Handlers at exit
        // run latest first: this one comes before the driver's own, and before it has shut itself down.
        std::atexit([] { CloseVideo(std::unique_ptr<Graphics>(std::exchange(graphics, nullptr))); });
        return opened;
    }();
    return *graphics;
}

std::filesystem::path UserDataFolder(const std::string& application) {
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("", application.c_str()), SDL_free);
    // If SDL finds or makes no folder, the path is one under which no file can be created, so
    // writing there fails instead of landing somewhere unexpected.
    return folder ? folder.get() : "/dev/null";
}
