/*
 * Turns UI tweens into awaitable tasks: the helpers start a tween and hand it to Await, which ties
 * it to the cancellation token.
 */
#include "Ui/PopUps/Framework/PopupTweenTasks.h"

#include "Utilities/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace parlor {

engine::Task<void> PopupTweenTasks::Await(engine::Tween tween, engine::CancellationToken ct) {
    // The registration lives in this coroutine's frame, so it covers the whole wait. The callback
    // holds its own copy of the tween handle.
    engine::CancellationRegistration stop = ct.Register([tween]() mutable { tween.Kill(); });
    engine::Task<void> done = tween.AwaitCompletion();
    co_await done;
    // Reports a cancelled tween as a cancellation, so a sequence doesn't go on as if the move had
    // finished.
    ct.ThrowIfCancellationRequested();
}

engine::Task<void> PopupTweenTasks::MoveY(engine::Ref<engine::RectTransform> rect, float to, float seconds, bool outBack,
                                          engine::CancellationToken ct) {
    // A missing target counts as already done.
    if (!rect) co_return;
    engine::Tween tween = UiTweens::AnchorPosY(*rect.Get(), to, seconds);
    if (outBack) tween.SetEase(engine::Ease::OutBack);
    engine::Task<void> done = Await(tween, ct);
    co_await done;
}

engine::Task<void> PopupTweenTasks::MoveX(engine::Ref<engine::RectTransform> rect, float to, float seconds, engine::CancellationToken ct) {
    if (!rect) co_return;
    engine::Tween tween = UiTweens::AnchorPosX(*rect.Get(), to, seconds).SetEase(engine::Ease::OutBack);
    engine::Task<void> done = Await(tween, ct);
    co_await done;
}

engine::Task<void> PopupTweenTasks::FadeTo(engine::Ref<engine::CanvasGroup> group, float to, float seconds, float delay,
                                           engine::CancellationToken ct) {
    if (!group) co_return;
    // The delay belongs to the tween: 0.2 and 0.3 seconds end after 0.5.
    engine::Tween tween = UiTweens::Fade(*group.Get(), to, seconds).SetDelay(delay).SetEase(engine::Ease::OutBack);
    engine::Task<void> done = Await(tween, ct);
    co_await done;
}

}  // namespace parlor
