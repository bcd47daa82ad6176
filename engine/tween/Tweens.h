#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class Object;
class Transform;

// Creates tweens on the current engine's TweenManager (throws std::logic_error without one).
// Each starts at the next tween phase, reading its start value from the getter then.
class Tweens {
public:
    Tweens() = delete;

    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
    // A value that is not stored anywhere: `onValue` receives it each frame.
    static Tween Float(float from, float to, float duration, std::function<void(float)> onValue);
    static Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);
    static engine::Sequence Sequence();

    // Local transform tweens, targeting the transform and dying with its object.
    static Tween MoveLocal(Transform& transform, Vector3 end, float duration);
    static Tween ScaleLocal(Transform& transform, Vector3 end, float duration);
    static Tween ScaleLocal(Transform& transform, float end, float duration);
    static Tween RotateLocal(Transform& transform, float degrees, float duration);
    // A world-space flight from where the transform stands at start through `waypoints` along a
    // Catmull-Rom curve at an even speed, each segment cut into `resolution` pieces.
    static Tween Path(Transform& transform, std::vector<Vector3> waypoints, float duration, int resolution = 10);

    // Kills the current engine's tweens targeting or linked to `target`; returns how many.
    static int KillTweensOf(const Object& target, bool complete = false);
};

}  // namespace engine
