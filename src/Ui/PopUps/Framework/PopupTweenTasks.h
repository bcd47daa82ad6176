#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace parlor {

// Tweens of the framework pop-ups' sequences as tasks: each ends when its tween has, and a
// cancellation kills the tween where it stands. Each is a coroutine of its own, so a part's frame
// never points into the closure that started it.
struct PopupTweenTasks {
    static engine::Task<void> Await(engine::Tween tween, engine::CancellationToken ct);
    static engine::Task<void> MoveY(engine::Ref<engine::RectTransform> rect, float to, float seconds, bool outBack,
                                    engine::CancellationToken ct);
    static engine::Task<void> MoveX(engine::Ref<engine::RectTransform> rect, float to, float seconds, engine::CancellationToken ct);
    static engine::Task<void> FadeTo(engine::Ref<engine::CanvasGroup> group, float to, float seconds, float delay,
                                     engine::CancellationToken ct);
};

}  // namespace parlor
