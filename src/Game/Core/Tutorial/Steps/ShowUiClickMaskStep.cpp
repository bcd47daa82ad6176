/*
 * Puts up the overlay, cuts a hole for each element found, then waits on one completion source
 * that a tap or the cancelled step token can finish. Setup must have supplied the view and the
 * lookup service, and PrepareStep the token, which ties the hand's delay, the lookup and the final
 * wait to this run. Disposal removes the cutouts, the hand and the tap connection.
 */
#include "Game/Core/Tutorial/Steps/ShowUiClickMaskStep.h"

#include <memory>
#include <string>

#include "Contexts/ContextBase.h"
#include "Game/Core/Tutorial/TutorialOverlay.h"
#include "Game/Core/Tutorial/TutorialView.h"
#include "Services/Automation/AutomatedInteractionService.h"
#include "Utilities/Logging/ELog.h"
#include "engine/anim/Animator.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace parlor {

void ShowUiClickMaskStep::Setup(ContextBase& context, TutorialView& view) {
    _view = &view;
    _automation = &context.GetService<AutomatedInteractionService>();
}

void ShowUiClickMaskStep::SetHandActive(bool on) {
    TutorialView* view = _view.Get();
    if (engine::RectTransform* hand = view ? view->Hand() : nullptr) hand->GetGameObject().SetActive(on);
}

engine::Task<void> ShowUiClickMaskStep::RevealHandLater(engine::CancellationToken token) {
    co_await engine::Delay(_clickHandDelay, false, token);
    SetHandActive(true);
}

engine::Task<void> ShowUiClickMaskStep::DoStep() {
    TutorialView* view = _view.Get();
    TutorialOverlay* overlay = view ? view->Overlay() : nullptr;
    if (!overlay) co_return;
    const engine::CancellationToken token = StepToken();
    overlay->GetGameObject().SetActive(true);
    engine::TaskCompletionSource<void> done;

    if (_tapOverlayToDismiss)
        _overlayClicked = overlay->OverlayClicked().Connect([this, done]() mutable {
            _overlayClicked = {};
            done.TrySetResult();
        });
    if (engine::GameObject* tapText = view->TapToContinueText()) tapText->SetActive(_tapOverlayToDismiss);

    SetHandActive(false);
    // Not awaited, so the elements are looked up while the hand's delay runs.
    if (_showClickHand) RevealHandLater(token).Forget();
    if (engine::Animator* animator = view->HandAnimator()) animator->SetFloat("IdleSpeedMulti", 1.4f);

    // The elements get a bounded wait: one that never appears would hold the player for ever.
    auto lookup = engine::CancellationTokenSource::CreateLinked({token});
    // One deadline covers all ids: with 10 seconds, if the first element takes 7, the others have
    // 3 left between them.
    lookup->CancelAfter(_elementTimeoutSeconds);
    for (const InteractionId& id : _maskHoleIds) {
        const AutomatedInteractionService::Found found = co_await _automation->GetAutomatedInteractionIdAsync(id, lookup->Token());
        // The view may have gone or the step been disposed during the await, so both pointers are
        // fetched again before use.
        view = _view.Get();
        overlay = view ? view->Overlay() : nullptr;
        if (token.IsCancellationRequested() || !overlay) co_return;
        // Tested after cancellation, so a disposed step is not logged as a missing element.
        if (found.empty()) {
            ELog::LogError(std::string("[ShowUiClickMaskStep] ") + ElementMissingTitle + ": " + id.ToString() +
                             " did not appear in time; step '" + _stepName + "' skipped");
            // Returns normally instead of throwing, so the sequence moves on; disposing the step
            // then clears the holes cut for earlier ids.
            co_return;
        }
        for (const engine::Ref<AutomatedInteractionId>& element : found) {
            auto* rect = element ? element->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
            if (!rect) continue;
            if (engine::RectTransform* hand = view->Hand()) {
                // Moves the hand whether or not it is visible yet; a later element overrides the
                // place.
                hand->SetPosition(rect->Position());
                hand->SetRotation(_handRotation);
            }
            overlay->AddCutout(*rect, [this, done, element]() mutable {
                // In dismiss mode a tap in a hole does nothing here, and the overlay's own signal
                // ends the step.
                if (_tapOverlayToDismiss) return;
                // The element may have gone between the cut and the tap; the step ends all the
                // same.
                if (element)
                    if (auto* button = element->GetGameObject().GetComponentInParent<engine::Button>(true)) button->Click();
                done.TrySetResult();
            });
        }
    }
    // Disposing the step mid-wait ends the wait too.
    const engine::CancellationRegistration stop = token.Register([done]() mutable { done.TrySetCanceled(); });
    // With no ids there are no holes, so only an overlay tap, if enabled, or cancellation ends
    // this wait.
    co_await done.GetTask();
}

void ShowUiClickMaskStep::DisposeInternal() {
    // Drops the tap callback, which captures this step and is still connected if the step ended
    // another way.
    _overlayClicked = {};
    TutorialView* view = _view.Get();
    if (TutorialOverlay* overlay = view ? view->Overlay() : nullptr) overlay->ClearCutouts();
    SetHandActive(false);
}

}  // namespace parlor
