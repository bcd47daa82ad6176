/*
 * Plays the grow, hold and shrink animation of one hinted item, with its outline. RunAsync waits
 * out the start delay, remembers the item's scale, and runs the phases in turn, using
 * TweenScaleAsync for both scale changes. A cancelled token and a destroyed object take the same
 * path: clean up what still exists, then pass the cancellation on to the awaiting code.
 */
#include "Game/Minigames/TripleMatch/Hints/TRMHintPulse.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

#include "engine/async/Awaitables.h"
#include "engine/core/Transform.h"

namespace parlor::triplematch {

namespace {
void SetHighlight(const TRMHintTarget& target, bool on) {
    // The callback is skipped once the object is gone, as well as for items that have no outline.
    if (target.SetHighlight && target.Visual.Get()) target.SetHighlight(on);
}
}  // namespace

engine::Task<void> TRMHintPulse::RunAsync(TRMHintTarget target, TRMHintPulseTiming timing, engine::CancellationToken token) {
    engine::GameObject* visual = target.Visual.Get();
    if (!visual) co_return;
    // Linking the object's own destroy token ends the pulse at its next wait if the item
    // disappears, even when the caller never cancels.
    const std::vector<engine::CancellationToken> tokens{token, visual->GetCancellationTokenOnDestroy()};
    const std::unique_ptr<engine::CancellationTokenSource> linked = engine::CancellationTokenSource::CreateLinked(tokens);
    const engine::CancellationToken pulseToken = linked->Token();
    bool started = false;
    engine::Vector3 baseline;
    std::exception_ptr cancelled;
    try {
        if (timing.StartDelayFrames > 0) co_await engine::DelayFrames(timing.StartDelayFrames, pulseToken);
        // With no start delay nothing has looked at the token yet; this stops an already cancelled
        // pulse before it changes anything.
        pulseToken.ThrowIfCancellationRequested();
        // Read after the delay, so the pulse returns to the scale the item has when it really
        // starts. From a scale of 2 and a multiplier of 1.5 it grows to 3 and comes back to 2.
        baseline = target.Visual->GetTransform().LocalScale();
        started = true;
        SetHighlight(target, true);
        const engine::Vector3 grown = baseline * timing.ScaleMultiplier;
        co_await TweenScaleAsync(target.Visual, grown, timing.ScaleUpDurationFrames, pulseToken);
        if (timing.HoldFrames > 0) co_await engine::DelayFrames(timing.HoldFrames, pulseToken);
        co_await TweenScaleAsync(target.Visual, baseline, timing.ScaleDownDurationFrames, pulseToken);
        if (timing.OutlineOffDelayFrames > 0) co_await engine::DelayFrames(timing.OutlineOffDelayFrames, pulseToken);
        SetHighlight(target, false);
    } catch (const engine::OperationCanceledException&) {
        cancelled = std::current_exception();
    }
    if (!cancelled) co_return;
    // A pulse cancelled during its start delay has no baseline and never switched the outline on,
    // so there is nothing to undo.
    if (started) {
        if (engine::GameObject* alive = target.Visual.Get()) alive->GetTransform().SetLocalScale(baseline);
        SetHighlight(target, false);
    }
    std::rethrow_exception(cancelled);
}

engine::Task<void> TRMHintPulse::TweenScaleAsync(engine::Ref<engine::GameObject> visual, engine::Vector3 endScale,
                                                 std::int32_t durationFrames, engine::CancellationToken token) {
    if (!visual.Get()) co_return;
    if (durationFrames < 1) {
        visual->GetTransform().SetLocalScale(endScale);
        co_return;
    }
    const engine::Vector3 start = visual->GetTransform().LocalScale();
    for (std::int32_t frame = 1; frame <= durationFrames; ++frame) {
        co_await engine::NextFrame(token);
        // Looked up again after every wait, since the object may have been destroyed in between.
        engine::GameObject* object = visual.Get();
        if (!object) co_return;
        const float t = std::clamp(static_cast<float>(frame) / static_cast<float>(durationFrames), 0.0f, 1.0f);
        // Over four frames t is 0.25, 0.5 and 0.75, and the last frame sets endScale itself, so no
        // rounding error remains.
        object->GetTransform().SetLocalScale(frame == durationFrames ? endScale : start + (endScale - start) * t);
    }
}

}  // namespace parlor::triplematch
