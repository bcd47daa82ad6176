#pragma once

#include <functional>
#include <memory>

#include "engine/async/Task.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

class Object;
class GameObject;
namespace detail {
class TweenNode;
}

// A handle to a tween or sequence; copies refer to the same one. Tweens start on the next
// tween phase and are killed once complete; after that, every call through a handle is a no-op
// and it reads as inactive. Setters return the handle for chaining.
class Tween {
public:
    Tween() = default;

    // Timing of a tween inside a sequence is fixed once added: these throw std::logic_error then.
    Tween& SetDelay(float seconds);
    // `loops` plays in all; -1 repeats for ever (once, inside a sequence).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);

    // Tweens default to OutQuad, sequences to Linear.
    Tween& SetEase(Ease ease);
    Tween& SetEase(EaseFunction curve);
    // true: real frame time, unaffected by the time scale (root tweens only).
    Tween& SetUpdate(bool ignoreTimeScale);
    // The tween is killed (not completed) when its target or link is destroyed, and
    // KillTweensOf finds it by either.
    Tween& SetTarget(const Object& target);
    Tween& SetLink(const GameObject& owner);

    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    // `complete` jumps to the end first and runs OnComplete; OnKill runs either way.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    // Root tweens only; a tween inside a sequence follows it.
    void Pause();
    void Play();

    bool IsActive() const;
    bool IsPlaying() const;
    // Seconds of one play, or of all plays with delay (infinite for endless loops); 0 once dead.
    float Duration(bool includeLoops = true) const;
    // Seconds since start, delay included.
    float Elapsed() const;

    // Finishes when the tween completes or is killed, so no waiter is left behind.
    Task<void> AwaitCompletion() const;

protected:
    explicit Tween(std::weak_ptr<detail::TweenNode> node) : _node(std::move(node)) {}
    // Null once the tween is dead.
    std::shared_ptr<detail::TweenNode> Node() const;

private:
    friend class Tweens;
    friend class Sequence;
    std::weak_ptr<detail::TweenNode> _node;
};

}  // namespace engine
