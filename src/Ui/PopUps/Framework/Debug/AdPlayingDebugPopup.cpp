/*
 * Runs a simulated rewarded ad whose end is a race between a timer and two buttons.
 * PrepareInternal creates _outcome and wires the buttons; once the popup is open, RunAsync starts
 * the progress bar, waits for _outcome and closes the popup with the value it got. The first call
 * to Complete decides that value: true from the bar, false from either button.
 */
#include "Ui/PopUps/Framework/Debug/AdPlayingDebugPopup.h"

#include <algorithm>

#include "Services/AdsService/AdsService.h"
#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/Framework/FrameworkPopupLayout.h"
#include "Ui/PopUps/Framework/PopupConstants.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace parlor {

void AdPlayingDebugPopup::RegisterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(PopupConstants::AdPlayingDebugPopupAsset, [](engine::GameObject& root) {
        FrameworkPopupLayout::AddRoot(root);
        auto* popup = root.AddComponent<AdPlayingDebugPopup>();
        FrameworkPopupLayout::Backdrop(root, "Video", "white", {0.05f, 0.05f, 0.08f, 1});
        engine::Text* title = PopUpLayout::Label(root, "Title", 72, 300, 980);
        title->SetText("Simulated ad");
        title->SetColor(engine::Color::White());
        Views views;
        PopUpLayout::Picture(root, "Track", "capsule", {0, 100}, {820, 60}, {0.3f, 0.3f, 0.35f, 1});
        // Same place and size as the track; in Filled mode the fill amount sets how much of the
        // picture shows, so the bar grows without being resized.
        engine::Image* fill = PopUpLayout::Picture(root, "Fill", "capsule", {0, 100}, {820, 60}, PopUpLayout::Confirm);
        fill->SetType(engine::ImageMode::Filled);
        views.ProgressFill = fill;
        views.AdUnavailableLabel = PopUpLayout::Label(root, "Unavailable", 40, -40, 980);
        views.AdUnavailableLabel.Get()->SetColor({1, 0.6f, 0.5f, 1});
        views.ShowRealAdButton = PopUpLayout::Button(root, "ShowRealAd", ShowRealAdButtonId, "Real ad", {-220, -260}, PopUpLayout::Confirm);
        views.CancelButton = PopUpLayout::Button(root, "Cancel", CancelButtonId, "Cancel", {220, -260}, PopUpLayout::Decline);
        popup->SetViews(std::move(views));
    });
}

void AdPlayingDebugPopup::Init(ContextBase& context) { VTPopup::Init(context); }

engine::Task<void> AdPlayingDebugPopup::PrepareInternal() {
    // Made here rather than after the opening, so a tap during the opening counts too.
    _outcome.emplace();
    if (UiButton* cancel = _views.CancelButton.Get()) SubscribeButton(*cancel, [this] { Complete(false); });
    if (UiButton* real = _views.ShowRealAdButton.Get())
        SubscribeButton(*real, [this] {
            // The callback runs before the outcome is set, so the real ad is requested before this
            // popup starts to close.
            if (Params()->ShowRealAd) Params()->ShowRealAd();
            Complete(false);
        });
    if (engine::Image* fill = _views.ProgressFill.Get()) fill->SetFillAmount(0);
    RefreshRealAdAvailability();
    return engine::Task<void>::CompletedTask();
}

void AdPlayingDebugPopup::RefreshRealAdAvailability() {
    const AdsService* ads = Params()->AdsService;
    // A null service counts as a reason of its own, so the button is enabled only when a service
    // exists and reports no reason.
    const std::optional<std::string> reason = ads ? ads->GetRewardedUnavailableReason() : std::optional<std::string>(NoAdsServiceReason);
    if (UiButton* real = _views.ShowRealAdButton.Get()) real->SetDisabled(reason.has_value());
    if (engine::Text* label = _views.AdUnavailableLabel.Get()) {
        label->GetGameObject().SetActive(reason.has_value());
        if (reason) label->SetText(UnavailablePrefix + *reason);
    }
}

// TrySetResult ignores calls after the first, so a bar that fills up after a cancel can't turn the
// result into a reward. Before PrepareInternal there is no _outcome and the call does nothing.
void AdPlayingDebugPopup::Complete(bool grantRewards) {
    if (_outcome) _outcome->TrySetResult(grantRewards);
}

void AdPlayingDebugPopup::OnOpenFinished() { RunAsync().Forget(); }

engine::Task<void> AdPlayingDebugPopup::RunAsync() {
    ProgressAsync().Forget();
    const bool grant = co_await _outcome->GetTask();
    Close(Result{grant}, true).Forget();
}

engine::Task<void> AdPlayingDebugPopup::ProgressAsync() {
    const float duration = _views.SimulateAdTime;
    engine::CancellationToken destroyed = GetGameObject().GetCancellationTokenOnDestroy();
    float elapsed = 0;
    if (engine::Image* fill = _views.ProgressFill.Get()) fill->SetFillAmount(0);
    while (elapsed < duration) {
        elapsed += GetEngine().GetTime().DeltaTime();
        // With the default 3 seconds, 1.5 elapsed fills half the bar; the last frame may
        // overshoot, say to 3.02, and the clamp then holds the amount at 1.
        if (engine::Image* fill = _views.ProgressFill.Get()) fill->SetFillAmount(std::clamp(elapsed / duration, 0.0f, 1.0f));
        co_await engine::NextFrame(destroyed);
    }
    // Also reached at once when the duration is 0 or less, as the loop is then skipped and the ad
    // counts as watched.
    if (engine::Image* fill = _views.ProgressFill.Get()) fill->SetFillAmount(1);
    Complete(true);
}

}  // namespace parlor
