/*
 * Wraps one SDL window: opens it, drains SDL's event queue into calls on an IInputSink, and lets
 * code queue synthetic input. The Push functions only build SDL events, so queued input goes
 * through the same switch in PumpEvents as real input and obeys the same state flags. Those flags
 * carry a gesture or a typing session from one event to the next and from one pump to the next.
 * Opening also installs the process-wide link opener, which the destructor takes away again before
 * it shuts SDL's video down.
 */
#include "engine/platform/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Math.h"
#include "engine/platform/IInputSink.h"
#include "engine/platform/UrlOpener.h"

namespace engine {

namespace {

#ifdef __linux__
// Whether an executable of that name lies in one of PATH's folders.
bool OnPath(const char* program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string_view folders(path);
    while (!folders.empty()) {
        const std::size_t colon = folders.find(':');
        const std::string_view folder = folders.substr(0, colon);
        // The view is not null-terminated, so the folder is copied into a string for access().
        // With PATH "/usr/bin:/bin" the paths tried are "/usr/bin/xdg-open", then "/bin/xdg-open".
        // Empty entries are skipped.
        if (!folder.empty() && access((std::string(folder) + "/" + program).c_str(), X_OK) == 0) return true;
        // The last folder has no colon after it. Without this break, npos + 1 would wrap to 0,
        // nothing would be removed, and the loop would not end.
        if (colon == std::string_view::npos) break;
        folders.remove_prefix(colon + 1);
    }
    return false;
}
#endif

bool HasDisplay() {
    // A variable that is set but empty counts as not set.
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    // A chosen video driver (offscreen, dummy, ...) needs no display server.
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER");
}

// The second finger of an emulated pinch: the mouse mirrored through the centre of the picture.
Vector2 Mirrored(SDL_Window* window, Vector2 p) {
    int w = 0, h = 0;
    // The logical size stays 0 by 0 when the window has no renderer or the renderer has no logical
    // size; the window's own size is used then. In a 540x960 window the point (100, 200) mirrors
    // to (440, 760), which keeps the midpoint of the two fingers at (270, 480).
    if (SDL_Renderer* renderer = SDL_GetRenderer(window)) SDL_RenderGetLogicalSize(renderer, &w, &h);
    if (w == 0 || h == 0) SDL_GetWindowSize(window, &w, &h);
    return {static_cast<float>(w) - p.x, static_cast<float>(h) - p.y};
}

}  // namespace

bool WindowOptions::SetSize(std::string_view text) {
    auto x = text.find_first_of("xX");
    if (x == std::string_view::npos) return false;
    int w = 0, h = 0;
    // The whole part must be a number from 1 to 16384. from_chars stops at the first character it
    // can't use, so the end check turns down "960px" and the second half of "1x2x3"; an empty or
    // overflowing part fails through ec.
    auto parse = [](std::string_view part, int& out) {
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), out);
        return ec == std::errc() && end == part.data() + part.size() && out > 0 && out <= 16384;
    };
    // Both halves are parsed into locals first, so a bad height can't leave a new width behind.
    if (!parse(text.substr(0, x), w) || !parse(text.substr(x + 1), h)) return false;
    width = w;
    height = h;
    return true;
}

std::unique_ptr<Window> Window::TryOpen(const WindowOptions& options, std::string& error) {
    if (!HasDisplay()) {
        error = NoDisplayError;
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        // The caller gets the general no-display message; SDL's own reason goes to the log alone.
        Console::LogWarning(std::string("WindowOpenFailed: ") + SDL_GetError());
        error = NoDisplayError;
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        // SDL's error text is read before the subsystem is shut down. The quit balances the init
        // above, since no Window exists whose destructor would do it.
        error = std::string("WindowOpenFailed: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // SDL opens text input with the video subsystem; it stays closed until a field asks for it.
    SDL_StopTextInput();
    // The opener captures nothing, so it holds no pointer to the window.
    UrlOpener::SetSystemOpener([](const std::string& url) {
#ifdef __linux__
        // SDL hands the link to xdg-open in a child it does not wait for: without the program it
        // still reports success.
        if (!OnPath("xdg-open")) {
            Console::LogWarning("LinkOpenFailed: no xdg-open to open links with");
            return false;
        }
#endif
        if (SDL_OpenURL(url.c_str()) == 0) return true;
        Console::LogWarning(std::string("LinkOpenFailed: ") + SDL_GetError());
        return false;
    });
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<Window>(new Window(window));
}

Window::~Window() {
    UrlOpener::SetSystemOpener({});
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Quitting the last subsystem leaves SDL's own helpers (D-Bus and the like) behind until SDL_Quit.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void Window::DrawableSize(int& width, int& height) const { SDL_GetWindowSizeInPixels(_window, &width, &height); }

// A hidden window counts as minimized too.
bool Window::Minimized() const { return (SDL_GetWindowFlags(_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0; }

bool Window::TakeExposed() {
    // Reading clears the flag, so several exposures between two calls are reported as one.
    bool exposed = _exposed;
    _exposed = false;
    return exposed;
}

// PumpEvents ignores a press while the pointer is already down and a release while it is up, so
// queued ones must alternate. Coordinates are rounded to the nearest whole point: 10.6 becomes 11.
void Window::PushMouseButton(bool pressed, Vector2 point) {
    SDL_Event e{};
    e.type = pressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = SDL_GetWindowID(_window);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = pressed ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(std::lround(point.x));
    e.button.y = static_cast<Sint32>(std::lround(point.y));
    SDL_PushEvent(&e);
}

// Has an effect only after a press: PumpEvents goes by its own _pointerDown, not by the button
// state filled in here.
void Window::PushMouseMotion(Vector2 point) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(_window);
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = static_cast<Sint32>(std::lround(point.x));
    e.motion.y = static_cast<Sint32>(std::lround(point.y));
    SDL_PushEvent(&e);
}

void Window::PushText(std::string_view utf8) {
    // One byte is kept for the terminating zero, which the zero-initialised event supplies. With
    // SDL2's 32-byte buffer that leaves 31: 40 ASCII letters go out as 31 and 9, while twelve
    // 3-byte characters go out as 30 and 6 bytes, since byte 31 lies inside the eleventh.
    constexpr std::size_t Capacity = sizeof(SDL_TextInputEvent::text) - 1;
    std::size_t start = 0;
    while (start < utf8.size()) {
        std::size_t end = std::min(utf8.size(), start + Capacity);
        // Back to a character's first byte, so no event holds half a character.
        while (end < utf8.size() && end > start && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
        // Only a run of continuation bytes as long as the whole buffer, which is not valid UTF-8,
        // gets here. Cutting it at full capacity keeps the loop moving forward.
        if (end == start) end = std::min(utf8.size(), start + Capacity);
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = SDL_GetWindowID(_window);
        std::memcpy(e.text.text, utf8.data() + start, end - start);
        SDL_PushEvent(&e);
        start = end;
    }
}

void Window::PushErase() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = SDL_GetWindowID(_window);
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = SDLK_BACKSPACE;
    e.key.keysym.scancode = SDL_SCANCODE_BACKSPACE;
    SDL_PushEvent(&e);
}

void Window::SetTextInputActive(bool active) {
    // Repeated calls with the same value don't reach SDL. The flag starts false, which matches the
    // SDL_StopTextInput in TryOpen.
    if (active == _textInput) return;
    _textInput = active;
    if (active)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

// The null event pointer is what makes SDL leave the event in the queue.
void Window::WaitForEvent(int timeoutMs) { SDL_WaitEventTimeout(nullptr, timeoutMs); }

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(_window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

// With a null sink the queue is still drained and the window, pause and pointer flags still
// change; just the sink calls are left out. A close request does not stop the loop, and nothing
// resets it, so later calls return false as well.
bool Window::PumpEvents(IInputSink* sink) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: _closeRequested = true; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) _closeRequested = true;
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) Application::SetPaused(true);
                if (e.window.event == SDL_WINDOWEVENT_RESTORED) Application::SetPaused(false);
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
                    _exposed = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && !_pointerDown) {
                    Vector2 p{static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
                    _pointerDown = true;
                    // Ctrl is sampled at the press and holds for the whole drag: letting go of it
                    // midway does not lift the second finger, and pressing it midway does not add
                    // one.
                    _pinching = (SDL_GetModState() & KMOD_CTRL) != 0;
                    if (sink) sink->PointerDown(0, p);
                    if (sink && _pinching) sink->PointerDown(1, Mirrored(_window, p));
                }
                break;
            case SDL_MOUSEMOTION:
                if (_pointerDown && sink) {
                    Vector2 p{static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
                    sink->PointerMove(0, p);
                    if (_pinching) sink->PointerMove(1, Mirrored(_window, p));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && _pointerDown) {
                    Vector2 p{static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
                    _pointerDown = false;
                    if (sink) sink->PointerUp(0, p);
                    if (sink && _pinching) sink->PointerUp(1, Mirrored(_window, p));
                    // Cleared after pointer 1 has been lifted, because the line above still needs
                    // it.
                    _pinching = false;
                }
                break;
            case SDL_KEYDOWN:
                // Key repeats are dropped, so holding Escape goes back once.
                if ((e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) && !e.key.repeat && sink)
                    sink->Back();
                // Repeats count here, so a held Backspace keeps erasing.
                if (e.key.keysym.sym == SDLK_BACKSPACE && _textInput && sink) sink->Erase();
                // While typing, letters are text, not shortcuts.
                if (e.key.keysym.sym >= SDLK_a && e.key.keysym.sym <= SDLK_z && !e.key.repeat && !_textInput && sink)
                    sink->KeyDown(e.key.keysym.sym);
                break;
            case SDL_TEXTINPUT:
                if (_textInput && sink) sink->Text(e.text.text);
                break;
            case SDL_KEYUP:
                // Unlike the press, the release is passed on during text input too, so a shortcut
                // key held while a field opens still gets its KeyUp. A sink can therefore see a
                // KeyUp for a letter whose KeyDown was withheld.
                if (e.key.keysym.sym >= SDLK_a && e.key.keysym.sym <= SDLK_z && sink) sink->KeyUp(e.key.keysym.sym);
                break;
            default: break;
        }
    }
    return !_closeRequested;
}

}  // namespace engine
