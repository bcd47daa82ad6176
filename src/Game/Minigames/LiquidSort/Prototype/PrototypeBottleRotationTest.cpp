/*
 * Turns its object about z, either along a sine of the time since start or by the held keys. Both
 * ways, the reset key and the timed rotation go through SetRotation, which clamps the angle and
 * keeps _currentRotation in step with the transform.
 */
#include "Game/Minigames/LiquidSort/Prototype/PrototypeBottleRotationTest.h"

#include <algorithm>
#include <cmath>

#include "engine/async/Awaitables.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"

namespace parlor::liquidsort {

namespace {
constexpr float TwoPi = 6.28318530718f;
}  // namespace

void PrototypeBottleRotationTest::OnEnable() {
    if (engine::EventSystem* events = engine::EventSystem::Current())
        _resetPressed = events->GetInput().KeyPressed().Connect([this](int key) {
            if (!autoRotate && key == resetKey) SetRotation(0);
        });
}

// Lets go of the connection made in OnEnable, whose handler captures this.
void PrototypeBottleRotationTest::OnDisable() { _resetPressed = {}; }

void PrototypeBottleRotationTest::Update(float dt) {
    if (autoRotate) {
        const float time = static_cast<float>(GetEngine().GetTime().TimeSinceStart());
        // With a speed of 0.5 and a maximum of 90, a swing takes 2 seconds: 90 degrees at 0.5 s,
        // -90 at 1.5 s.
        SetRotation(maxRotation * std::sin(time * autoRotateSpeed * TwoPi));
        return;
    }
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events) return;
    const engine::Input& input = events->GetInput();
    float rotation = _currentRotation;
    if (input.IsKeyDown(rotateLeftKey)) rotation += rotationSpeed * dt;
    if (input.IsKeyDown(rotateRightKey)) rotation -= rotationSpeed * dt;
    if (rotation != _currentRotation) SetRotation(rotation);
}

void PrototypeBottleRotationTest::SetRotation(float degrees) {
    // maxRotation must not be negative, since std::clamp needs its lower bound no greater than its
    // upper.
    _currentRotation = std::clamp(degrees, -maxRotation, maxRotation);
    GetTransform().SetLocalRotation(_currentRotation);
}

engine::Task<void> PrototypeBottleRotationTest::RotateToAsync(float targetDegrees, float duration) {
    const float start = _currentRotation;
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += GetEngine().GetTime().DeltaTime();
        const float p = std::clamp(duration > 0 ? elapsed / duration : 1.0f, 0.0f, 1.0f);
        // A quarter of the way through, p = 0.25 gives 0.15625, so a turn from 0 to 80 stands at
        // 12.5 degrees.
        SetRotation(start + (targetDegrees - start) * (3 * p * p - 2 * p * p * p));
        co_await engine::NextFrame();
    }
    // Lands on the exact target; a duration of zero or less skips the loop and comes straight
    // here.
    SetRotation(targetDegrees);
}

void PrototypeBottleRotationTest::RotateTo(float targetDegrees, float duration) { RotateToAsync(targetDegrees, duration).Forget(); }

}  // namespace parlor::liquidsort
