/*
 * Mirrors the ad simulator's current overlay on screen. The popup keeps no ad state of its own:
 * once opened, a loop reads the overlay each frame, updates the countdown and the close button,
 * and closes the popup when the overlay is gone. The close button only tells the simulator of the
 * tap, so that way of closing goes through the loop too.
 */
#include "Ui/PopUps/Framework/Ads/StandInAdPopup.h"

#include <cmath>
#include <string>

#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/Framework/FrameworkPopupLayout.h"
#include "Ui/PopUps/Framework/PopupConstants.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/sdk/ads/AdMediationSimulator.h"
#include "engine/ui/Text.h"

namespace parlor {

void StandInAdPopup::RegisterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(PopupConstants::StandInAdPopupAsset, [](engine::GameObject& root) {
        FrameworkPopupLayout::AddRoot(root);
        auto* popup = root.AddComponent<StandInAdPopup>();
        FrameworkPopupLayout::Backdrop(root, "Video", "white", {0.1f, 0.12f, 0.2f, 1});
        PopUpLayout::Picture(root, "Screen", "white", {0, 260}, {900, 900}, {0.22f, 0.45f, 0.75f, 1});
        engine::Text* title = PopUpLayout::Label(root, "Title", 80, 420, 860);
        title->SetText("Rewarded video");
        title->SetColor(engine::Color::White());
        Views views;
        views.Countdown = PopUpLayout::Label(root, "Countdown", 56, 180, 860);
        views.Countdown.Get()->SetColor(engine::Color::White());
        views.CloseButton = PopUpLayout::Button(root, "Close", CloseButtonId, "Close", {0, -420}, PopUpLayout::Decline);
        popup->SetViews(std::move(views));
    });
}

engine::Task<void> StandInAdPopup::PrepareInternal() {
    // An SDK's ad covers the whole app, tutorials and the transition curtain included.
    SetSortingOrder(AdSortingOrder);
    if (UiButton* close = _views.CloseButton.Get()) SubscribeButton(*close, [] { engine::AdMediationSimulator::Instance().TapClose(); });
    // Gives the countdown and the close button their state before the loop's first pass; the
    // result can be ignored because the loop repeats the check.
    Refresh();
    return engine::Task<void>::CompletedTask();
}

// Copies the overlay's state into the views; false means that no ad is up, and the views then keep
// what they last showed.
bool StandInAdPopup::Refresh() {
    const auto& overlay = engine::AdMediationSimulator::Instance().CurrentOverlay();
    if (!overlay) return false;
    if (engine::Text* countdown = _views.Countdown.Get()) {
        const std::string ended = overlay->GrantsReward ? "Reward earned" : "Thanks for watching";
        // Rounding up keeps the count from reading 0 while time is left: 4.2 seconds gives "Ends
        // in 5 s" and 0.3 gives "Ends in 1 s".
        countdown->SetText(overlay->IsCloseButtonShown
                               ? ended
                               : "Ends in " + std::to_string(static_cast<int>(std::ceil(overlay->SecondsLeft))) + " s");
    }
    if (UiButton* close = _views.CloseButton.Get()) close->GetGameObject().SetActive(overlay->IsCloseButtonShown);
    return true;
}

void StandInAdPopup::OnOpenFinished() { FollowAdAsync(engine::Ref<StandInAdPopup>(this)).Forget(); }

// Static and handed a Ref instead of using `this`, because the coroutine runs over many frames and
// the popup may be destroyed between them; the Ref is resolved again after each wait.
engine::Task<void> StandInAdPopup::FollowAdAsync(engine::Ref<StandInAdPopup> self) {
    StandInAdPopup* popup = self.Get();
    if (!popup) co_return;
    engine::CancellationToken destroyed = popup->GetGameObject().GetCancellationTokenOnDestroy();
    while (true) {
        popup = self.Get();
        if (!popup) co_return;
        if (!popup->Refresh()) break;
        co_await engine::NextFrame(destroyed);
    }
    if ((popup = self.Get())) popup->Close(Result{}, true).Forget();
}

}  // namespace parlor
