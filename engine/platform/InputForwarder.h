/*
 * Passes each sink callback straight to the matching Inject call on one Input, keeping no state of
 * its own, so pointer ids and positions arrive unchanged.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/platform/IInputSink.h"

namespace engine {

// Hands what the window's event pump reports to the engine's Input queue.
class InputForwarder final : public IInputSink {
public:
    explicit InputForwarder(Input& input) : _input(input) {}
    void PointerDown(int pointerId, Vector2 position) override { _input.InjectPointerDown(pointerId, position); }
    void PointerMove(int pointerId, Vector2 position) override { _input.InjectPointerMove(pointerId, position); }
    void PointerUp(int pointerId, Vector2 position) override { _input.InjectPointerUp(pointerId, position); }
    void Back() override { _input.InjectBack(); }
    void KeyDown(int key) override { _input.InjectKeyDown(key); }
    void KeyUp(int key) override { _input.InjectKeyUp(key); }
    // The view is copied into a string here, so the injected text does not depend on the pump's
    // buffer.
    void Text(std::string_view utf8) override { _input.InjectText(std::string(utf8)); }
    void Erase() override { _input.InjectErase(); }

private:
    // Held by reference and not owned: the Input must outlive the forwarder.
    Input& _input;
};

}  // namespace engine
