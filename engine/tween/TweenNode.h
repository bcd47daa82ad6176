#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/async/Task.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

class Object;
struct LifeToken;

namespace detail {

class SequenceNode;

// The state of one tween or sequence, behind the Tween handles. The manager owns root nodes and
// a sequence owns its children; handles only watch. Times are seconds since the node's start,
// delay included; a parent sequence moves its children by their own local time.
class TweenNode {
public:
    virtual ~TweenNode() = default;

    bool IsInfinite() const;
    int EffectiveLoops() const;
    // Start to the end of the last loop, delay included; infinite for endless loops.
    double FullDuration() const;

    // Moves to `t`, applying values; `silent` (a sequence rewinding for its next loop) skips callbacks.
    void Goto(double t, bool silent);
    // One frame of a root node.
    void Advance(double dt);
    // `complete` first jumps to the end (the end of the current loop for endless loops).
    void Kill(bool complete);

    bool TargetDead() const;
    // Killed, or this or an ancestor lost its target: nothing may run any more.
    bool Halted() const;
    bool IsTargetOf(const Object& object) const;
    Task<void> CompletionTask();

    virtual void ForEachChild(const std::function<void(TweenNode&)>&) {}

    double delay = 0;
    double duration = 0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    EaseFunction customEase;
    bool unscaled = false;
    const Object* target = nullptr;
    std::shared_ptr<LifeToken> targetLife;
    const Object* link = nullptr;
    std::shared_ptr<LifeToken> linkLife;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    SequenceNode* parent = nullptr;
    bool playing = true;
    bool started = false;
    bool completed = false;
    bool killed = false;
    double time = 0;
    int loop = 0;

protected:
    float EaseAt(float progress) const;
    static void Invoke(const std::function<void()>& callback);
    // Reads start values, once, when the node first leaves its delay.
    virtual void Startup() {}
    // Shows position `pos` (0..duration) of loop `loopIndex`.
    virtual void ApplyLoop(double pos, int loopIndex, bool silent) = 0;
    // Entering a loop from its start (`forward`) or from its end.
    virtual void EnterLoop(bool /*forward*/) {}

private:
    bool Start(bool silent);
    void MoveTo(int newLoop, double pos, bool silent);
    void FinishWaiters();

    std::optional<TaskCompletionSource<void>> _completion;
    bool _waitersDone = false;
};

}  // namespace detail
}  // namespace engine
