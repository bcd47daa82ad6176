#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Object;
namespace detail {
class TweenNode;
}

// Runs the engine's tweens in the tween phase of each frame. Tweens created or killed from a
// callback during Update are safe: new ones start next frame, killed ones stop at once.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Tweens on unscaled time take `unscaledDt`, the others `scaledDt`.
    void Update(float scaledDt, float unscaledDt);
    // OnKill runs and waiters finish for each; `complete` jumps each to its end first.
    void KillAll(bool complete = false);
    // Tweens (nested ones too) whose target or link is `target`; returns how many were killed.
    int KillTweensOf(const Object& target, bool complete = false);
    // Live top-level tweens and sequences.
    size_t ActiveCount() const;

    void Add(std::shared_ptr<detail::TweenNode> node);

private:
    void Compact();

    std::vector<std::shared_ptr<detail::TweenNode>> _tweens;
    int _updating = 0;
};

}  // namespace engine
