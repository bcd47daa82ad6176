#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace parlor::liquidsort {

// A development tool: tilts its object about z, by the keys (held to turn, pressed to reset) or
// swinging on its own, to try a bottle's liquid at any angle.
class PrototypeBottleRotationTest : public engine::Component {
public:
    float maxRotation = 90;    // degrees either way
    float rotationSpeed = 60;  // degrees a second while a key is held
    int rotateLeftKey = 'a';
    int rotateRightKey = 'd';
    int resetKey = 'r';
    bool autoRotate = false;
    float autoRotateSpeed = 0.5f;  // swings a second

    float CurrentRotation() const { return _currentRotation; }
    // Clamped to ±maxRotation.
    void SetRotation(float degrees);
    // Smooth-stepped from the present rotation.
    engine::Task<void> RotateToAsync(float targetDegrees, float duration);
    void RotateTo(float targetDegrees, float duration);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;

private:
    float _currentRotation = 0;
    engine::Connection _resetPressed;
};

}  // namespace parlor::liquidsort
