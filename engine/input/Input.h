#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace engine {

// Pointer and key input, queued as it arrives (from the window, or injected by tests) and applied
// in order by the event system in the frame's input phase. Positions are window pixels, top left
// origin, y down. The mouse is pointer 0; the window emulates a second touch as pointer 1. Keys
// are the lower-case letters' character codes ('a' to 'z'), for development tools. Typed text
// (UTF-8, as the platform's text input composes it) and the erase key go to the focused text
// field; a field asks for them with SetTextInputActive, which tells the window to open its text
// input (the on-screen keyboard on a phone).
class Input {
public:
    static constexpr int MousePointer = 0;
    static constexpr int EmulatedPointer = 1;

    // A finger's phase in the current frame: pressed since the previous frame, moved since it, or
    // held still.
    enum class TouchPhase { Began, Moved, Stationary };
    struct Touch {
        int pointerId = 0;
        TouchPhase phase = TouchPhase::Stationary;
        Vector2 position;
    };

    struct Event {
        enum class Type { PointerDown, PointerMove, PointerUp, Back, KeyDown, KeyUp, Text, Erase };
        Type type = Type::PointerMove;
        int pointerId = 0;
        Vector2 position;
        int key = 0;
        std::string text = {};  // Text: the typed characters
    };

    void InjectPointerDown(int pointerId, Vector2 position) { _queue.push_back({Event::Type::PointerDown, pointerId, position}); }
    void InjectPointerMove(int pointerId, Vector2 position) { _queue.push_back({Event::Type::PointerMove, pointerId, position}); }
    void InjectPointerUp(int pointerId, Vector2 position) { _queue.push_back({Event::Type::PointerUp, pointerId, position}); }
    // The back key (Escape on desktop).
    void InjectBack() { _queue.push_back({Event::Type::Back, 0, {}}); }
    void InjectKeyDown(int key) { _queue.push_back({Event::Type::KeyDown, 0, {}, key}); }
    void InjectKeyUp(int key) { _queue.push_back({Event::Type::KeyUp, 0, {}, key}); }
    void InjectText(std::string utf8) { _queue.push_back({Event::Type::Text, 0, {}, 0, std::move(utf8)}); }
    // The erase key (Backspace): removes the character before the caret.
    void InjectErase() { _queue.push_back({Event::Type::Erase, 0, {}}); }

    // Whether a text field wants typed text; the window follows it each frame.
    bool IsTextInputActive() const { return _textInputActive; }
    void SetTextInputActive(bool active) { _textInputActive = active; }

    // As of the last applied event.
    bool IsPointerDown(int pointerId) const;
    Vector2 PointerPosition(int pointerId) const;
    std::vector<int> PointersDown() const;
    // The pointers down, lowest id first, with their phase in this frame.
    std::vector<Touch> Touches() const;
    // A new frame: every finger down counts as stationary until its next event.
    void BeginFrame();
    bool IsKeyDown(int key) const { return _keysDown.count(key) > 0; }
    // Presses applied so far, of any pointer, and the pointer of the latest: a press released
    // within the same frame leaves no pointer down, only a count that moved.
    unsigned long PressCount() const { return _pressCount; }
    int LastPressedPointer() const { return _lastPressedPointer; }

    // Emitted in the input phase for each back key press.
    Signal<>& BackPressed() { return _backPressed; }
    // Emitted in the input phase for each press of a pointer (id, position) and of a key.
    Signal<int, Vector2>& PointerPressed() { return _pointerPressed; }
    Signal<int>& KeyPressed() { return _keyPressed; }
    // Emitted in the input phase for each piece of typed text and each erase key press.
    Signal<const std::string&>& TextTyped() { return _textTyped; }
    Signal<>& ErasePressed() { return _erasePressed; }

    // Hands out the queued events, oldest first, and empties the queue.
    std::vector<Event> TakeQueued();
    // Updates the pointer state with one event (and emits BackPressed for the back key).
    void Apply(const Event& event);
    // Applies every queued event, for use without an event system.
    void ApplyQueued();

private:
    struct Pointer {
        Vector2 position;
        bool down = false;
        bool began = false;
        bool moved = false;
    };
    std::vector<Event> _queue;
    std::map<int, Pointer> _pointers;
    std::set<int> _keysDown;
    Signal<> _backPressed;
    Signal<int, Vector2> _pointerPressed;
    Signal<int> _keyPressed;
    Signal<const std::string&> _textTyped;
    Signal<> _erasePressed;
    bool _textInputActive = false;
    unsigned long _pressCount = 0;
    int _lastPressedPointer = MousePointer;
};

}  // namespace engine
