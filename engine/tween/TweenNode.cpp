#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/Object.h"
#include "engine/tween/SequenceNode.h"

namespace engine::detail {

namespace {
constexpr double kEndTolerance = 1e-6;
}  // namespace

bool TweenNode::IsInfinite() const { return loops < 0 && !parent && duration > 0; }

int TweenNode::EffectiveLoops() const { return loops < 1 ? 1 : loops; }

double TweenNode::FullDuration() const {
    if (IsInfinite()) return std::numeric_limits<double>::infinity();
    return delay + duration * EffectiveLoops();
}

bool TweenNode::TargetDead() const {
    return (targetLife && !targetLife->alive) || (linkLife && !linkLife->alive);
}

bool TweenNode::Halted() const {
    for (const TweenNode* n = this; n; n = n->parent)
        if (n->killed || n->TargetDead()) return true;
    return false;
}

bool TweenNode::IsTargetOf(const Object& object) const { return target == &object || link == &object; }

float TweenNode::EaseAt(float progress) const {
    progress = std::clamp(progress, 0.0f, 1.0f);
    return customEase ? customEase(progress) : Evaluate(ease, progress);
}

void TweenNode::Invoke(const std::function<void()>& callback) {
    if (!callback) return;
    // A failing callback must not stop the other tweens of the frame.
    try {
        callback();
    } catch (const std::exception& e) {
        Console::LogException(std::string("TweenCallbackError: ") + e.what());
    }
}

bool TweenNode::Start(bool silent) {
    if (started) return true;
    started = true;
    Startup();
    if (!silent) Invoke(onStart);
    return !Halted();
}

void TweenNode::MoveTo(int newLoop, double pos, bool silent) {
    if (newLoop != loop) {
        // Leave the current loop at its edge first, so a sequence finishes (or rewinds) its children.
        bool forward = newLoop > loop;
        ApplyLoop(forward ? duration : 0, loop, silent);
        if (Halted()) return;
        if (forward && !silent) {
            Invoke(onStepComplete);
            if (Halted()) return;
        }
        loop = newLoop;
        EnterLoop(forward);
        if (Halted()) return;
    }
    ApplyLoop(pos, loop, silent);
}

void TweenNode::Goto(double t, bool silent) {
    double full = FullDuration();
    // Frame times add up with rounding: a tween as long as a whole number of frames ends on its last frame.
    if (t < full && full - t <= kEndTolerance) t = full;
    t = std::clamp(t, 0.0, full);
    time = t;
    if (t < delay) {
        // A parent sequence moved back before this tween began: show its start values again.
        if (started) MoveTo(0, 0, silent);
        completed = false;
        return;
    }
    if (!Start(silent)) return;

    int newLoop = EffectiveLoops() - 1;
    double pos = duration;
    if (duration > 0) {
        double local = t - delay;
        double index = std::floor(local / duration);
        if (IsInfinite() || index <= newLoop) {
            newLoop = static_cast<int>(std::min(index, double(std::numeric_limits<int>::max() - 1)));
            pos = local - index * duration;
        }
    }
    MoveTo(newLoop, pos, silent);
    if (Halted()) return;
    if (!silent) {
        Invoke(onUpdate);
        if (Halted()) return;
    }

    bool atEnd = !IsInfinite() && t >= full;
    if (!atEnd) {
        completed = false;
        return;
    }
    if (completed) return;
    completed = true;
    if (silent) return;
    Invoke(onStepComplete);
    if (Halted()) return;
    Invoke(onComplete);
    // A root tween is killed right after; its waiters resume then, seeing it inactive.
    if (parent) FinishWaiters();
}

void TweenNode::Advance(double dt) {
    if (dt <= 0 || killed || !playing) return;
    Goto(time + dt, false);
    if (killed) return;
    if (TargetDead() || completed) Kill(false);
}

void TweenNode::Kill(bool complete) {
    if (killed) return;
    if (complete && !completed && !Halted()) {
        if (IsInfinite()) {
            if (Start(false)) {
                ApplyLoop(duration, loop, false);
                if (!Halted()) {
                    completed = true;
                    Invoke(onComplete);
                }
            }
        } else {
            Goto(FullDuration(), false);
        }
        if (killed) return;  // a callback killed it already
    }
    killed = true;
    playing = false;
    ForEachChild([](TweenNode& child) { child.Kill(false); });
    Invoke(onKill);
    FinishWaiters();
}

Task<void> TweenNode::CompletionTask() {
    if (killed || _waitersDone) return Task<void>::CompletedTask();
    if (!_completion) _completion.emplace();
    return _completion->GetTask();
}

void TweenNode::FinishWaiters() {
    _waitersDone = true;
    if (!_completion) return;
    // Taken out first: a resumed waiter may start or kill tweens, this one included.
    auto completion = std::move(*_completion);
    _completion.reset();
    completion.TrySetResult();
}

}  // namespace engine::detail
