#pragma once

#include <memory>
#include <string>
#include <string_view>

struct SDL_Window;

namespace engine {

class IInputSink;
struct Vector2;

struct WindowOptions {
    int width = 540, height = 960;  // points; the window is portrait and resizable
    std::string title = "Puzzle Parlor";

    // Reads "WxH" (as given to --size); false, leaving the size as it was, when malformed.
    bool SetSize(std::string_view widthByHeight);
};

// The desktop window (SDL2, high-DPI aware). The event pump turns the mouse into pointer 0
// (moves are reported while the button is held, as a finger would) and Escape into back. A drag
// that starts with Ctrl held adds pointer 1 mirrored through the centre, for pinch gestures.
class Window {
public:
    static constexpr const char* NoDisplayError = "no display: run with --headless";

    // Null with `error` set when no window can be opened; without a display the error is
    // NoDisplayError.
    static std::unique_ptr<Window> TryOpen(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles every pending event; false once the window was asked to close.
    bool PumpEvents(IInputSink* sink);
    bool CloseRequested() const { return _closeRequested; }
    bool Minimized() const;
    // True once after the window was exposed, resized or restored: what it showed may be gone.
    bool TakeExposed();
    // Queues a left-button press or release, or a move, at a point in window points, as the mouse
    // sends them; the next PumpEvents handles them like the real ones.
    void PushMouseButton(bool pressed, Vector2 point);
    void PushMouseMotion(Vector2 point);
    // Queues typed text (split into SDL's text events on character boundaries) or a Backspace
    // press, as the keyboard sends them while text input is on.
    void PushText(std::string_view utf8);
    void PushErase();
    // Opens or closes SDL's text input (the on-screen keyboard where there is one). Off while no
    // text field has the focus, so letter keys stay development shortcuts.
    void SetTextInputActive(bool active);
    bool IsTextInputActive() const { return _textInput; }
    // Sleeps until an event is pending or `timeoutMs` has passed; the event stays for PumpEvents.
    void WaitForEvent(int timeoutMs);

    SDL_Window* Handle() const { return _window; }
    // Size of the picture in real pixels (larger than the size in points on high-DPI screens).
    void DrawableSize(int& width, int& height) const;
    // The refresh rate of the display the window is on; 0 when the display does not say.
    int RefreshRate() const;

private:
    explicit Window(SDL_Window* window) : _window(window) {}

    SDL_Window* _window = nullptr;
    bool _closeRequested = false;
    bool _pointerDown = false;
    bool _pinching = false;
    bool _exposed = false;
    bool _textInput = false;
};

}  // namespace engine
