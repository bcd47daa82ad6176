#include "Game/Core/Views/ShowAnimationTracker.h"

namespace parlor {

namespace {

// Static, so the tracker may go away before the animations end.
engine::Task<void> CompleteAfter(std::vector<engine::Task<void>> animations, engine::TaskCompletionSource<void> done) {
    for (engine::Task<void>& animation : animations) {
        try {
            co_await animation;
        } catch (...) {
            // A failed entrance animation still counts as ended.
        }
    }
    done.TrySetResult();
}

}  // namespace

void ShowAnimationTracker::Track(std::vector<engine::Task<void>> animations) {
    _completionSource = std::make_unique<engine::TaskCompletionSource<void>>();
    CompleteAfter(std::move(animations), *_completionSource).Forget();
}

engine::Task<void> ShowAnimationTracker::Wait() const {
    if (!_completionSource) return engine::Task<void>::CompletedTask();
    return _completionSource->GetTask();
}

}  // namespace parlor
