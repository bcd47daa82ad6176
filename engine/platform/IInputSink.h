#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// Receives what the window's event pump turns into game input. Positions are in draw-list
// pixels (origin top left, y down), the space the renderer draws in.
class IInputSink {
public:
    virtual ~IInputSink() = default;
    virtual void PointerDown(int pointerId, Vector2 position) = 0;
    virtual void PointerMove(int pointerId, Vector2 position) = 0;
    virtual void PointerUp(int pointerId, Vector2 position) = 0;
    // The phone's back action: Escape on a keyboard.
    virtual void Back() = 0;
    // A letter key, as its lower-case character code; repeats of a held key are not reported.
    virtual void KeyDown(int key) = 0;
    virtual void KeyUp(int key) = 0;
    // Text the platform's text input composed (UTF-8), while a text field asked for it.
    virtual void Text(std::string_view utf8) = 0;
    // Backspace while text input is on; held, it repeats.
    virtual void Erase() = 0;
};

}  // namespace engine
