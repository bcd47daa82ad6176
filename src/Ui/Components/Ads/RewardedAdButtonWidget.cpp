/*
 * Takes an ad-reward slot from offer to payout. OnParamsChanged works out whether an ad can be
 * shown and which rewards to display, and Prepare turns that into visibility. A tap passes through
 * OnClaimClicked to one of two coroutines, real ad or debug popup, and a rewarded result ends in
 * Grant, which reports through the two signals. The canvas group's interactable flag is shared by
 * these steps and holds off a second tap while an ad runs.
 */
#include "Ui/Components/Ads/RewardedAdButtonWidget.h"

#include <exception>
#include <memory>
#include <string>

#include "Contexts/ContextBase.h"
#include "Services/AdsService/AdsService.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/CommandService/CommandService.h"
#include "Services/CrashlyticsService/ICrashlyticsService.h"
#include "Ui/Components/Inventory/ResourceCollectionWidget.h"
#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/Framework/PopupConstants.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace parlor {

void RewardedAdButtonWidget::Setup(AdRewardSlotId slotId, std::optional<ResourceCollection> buttonVisualRewardsOverride) {
    SetParams(std::make_shared<Param>(Param{slotId, std::move(buttonVisualRewardsOverride)}));
}

void RewardedAdButtonWidget::Init(ContextBase& context) {
    _commandService = &context.GetService<CommandService>();
    _adsService = &context.GetService<AdsService>();
    // Optional, unlike the other two services: it may stay null, so it is tested before each
    // report.
    _crashlyticsService = context.TryGetService<ICrashlyticsService>();
    if (UiButton* button = _views.AdClaimButton.Get()) _claimListener = button->Subscribe([this] { OnClaimClicked(); });
}

void RewardedAdButtonWidget::Dispose() {
    VTWidget::Dispose();
    // A negative id means no subscription, so a second Dispose does not unsubscribe again.
    if (UiButton* button = _views.AdClaimButton.Get(); button && _claimListener >= 0) button->Unsubscribe(_claimListener);
    _claimListener = -1;
}

bool RewardedAdButtonWidget::IsAdAvailable(GrantAdRewardSlotCommand& adCommand) const {
    AdsService* ads = _adsService.Get();
    return adCommand.CanExecute() && ads && ads->IsAdAvailable();
}

void RewardedAdButtonWidget::OnParamsChanged() {
    const std::shared_ptr<Param>& params = Params();
    CommandService* commands = _commandService.Get();
    // Parameters that come before Init has found the command service change nothing.
    if (!params || !commands) return;
    // This command is only asked for availability and rewards; Grant fetches it again with the id
    // of the impression that was watched.
    GrantAdRewardSlotCommand& command = GrantAdRewardSlotCommandExtensions::GetGrantAdRewardSlotCommand(*commands, params->SlotId, std::string());
    // Asked once, so the displayed rewards and _canShowAd always agree. The status is read only in
    // the last branch, where CanExecute has already returned true.
    const bool available = IsAdAvailable(command);
    if (!available)
        _shownRewards = {};
    else if (params->ButtonVisualRewardsOverride)
        _shownRewards = *params->ButtonVisualRewardsOverride;
    else
        _shownRewards = command.GetStatus()->Entry.Rewards;
    _canShowAd = available;
    if (ResourceCollectionWidget* rewards = _views.Rewards.Get()) rewards->Setup(_shownRewards);
    // Scripts tell buttons of different slots apart by the slot's number.
    UiButton* claim = _views.AdClaimButton.Get();
    if (auto* id = claim ? claim->GetGameObject().GetComponent<AutomatedInteractionId>() : nullptr)
        id->SetRuntimeSubId(std::to_string(static_cast<int>(params->SlotId)));
}

engine::Task<void> RewardedAdButtonWidget::Prepare() {
    if (engine::CanvasGroup* group = _views.Group.Get()) {
        // Alpha 0 only makes the button invisible while its object stays active, so taps and
        // raycasts are switched off with it; otherwise an unseen button would still catch touches.
        group->SetAlpha(_canShowAd ? 1.0f : 0.0f);
        group->SetInteractable(_canShowAd);
        group->SetBlocksRaycasts(_canShowAd);
    }
    return VTWidget::Prepare();
}

// Changes only the interactable flag: the button stays visible and keeps its raycast setting while
// the ad runs.
void RewardedAdButtonWidget::SetTappable(bool isTappable) {
    if (engine::CanvasGroup* group = _views.Group.Get()) group->SetInteractable(isTappable);
}

void RewardedAdButtonWidget::OnClaimClicked() {
    const std::shared_ptr<Param>& params = Params();
    if (!params || !_adsService.Get()) return;
    if (engine::CanvasGroup* group = _views.Group.Get(); group && !group->Interactable()) return;
    // Must come before the ad starts. If the task failed without waiting, it would enable the
    // button first and this line would then disable it for good.
    SetTappable(false);
    if (_adsService.Get()->UsesDebugAdPopup())
        ShowDebugAdAndGrant(engine::Ref<RewardedAdButtonWidget>(this), params->SlotId).Forget();
    else
        ShowAdAndGrant(engine::Ref<RewardedAdButtonWidget>(this), params->SlotId).Forget();
}

// Static, with a Ref instead of `this`, because the widget may be destroyed while the ad plays.
engine::Task<void> RewardedAdButtonWidget::ShowAdAndGrant(engine::Ref<RewardedAdButtonWidget> self, AdRewardSlotId slotId) {
    RewardedAdButtonWidget* widget = self.Get();
    AdsService* ads = widget ? widget->_adsService.Get() : nullptr;
    if (!ads) co_return;
    std::optional<ShowAdResult> result;
    std::string error;
    try {
        // If this throws, result stays empty and the code below takes the failure path.
        result = co_await ads->ShowRewardedAsync(slotId);
    } catch (const std::exception& e) {
        error = e.what();
    }
    // Read again after the wait, since the earlier pointer may no longer be valid.
    widget = self.Get();
    if (!widget) co_return;
    if (!result) {
        // A failed ad task must not leave the button dead: the player may try again.
        if (widget->_crashlyticsService) widget->_crashlyticsService->LogError(AdFailedTitle, error);
        widget->SetTappable(true);
        co_return;
    }
    // An ad that ended without a reward is no error: nothing is logged or signalled, and the
    // button can be tapped again.
    if (!result->IsRewarded()) {
        widget->SetTappable(true);
        co_return;
    }
    // The button is not enabled again here, so one watched ad leads to one grant attempt.
    widget->Grant(slotId, result->ImpressionId);
}

engine::Task<void> RewardedAdButtonWidget::ShowDebugAdAndGrant(engine::Ref<RewardedAdButtonWidget> self, AdRewardSlotId slotId) {
    RewardedAdButtonWidget* widget = self.Get();
    AdsService* ads = widget ? widget->_adsService.Get() : nullptr;
    if (!ads) co_return;
    bool grant = false;
    try {
        // Holds a Ref because the popup may call it after the widget has gone. It starts a
        // separate ShowAdAndGrant, whose grant does not depend on this popup's result.
        std::function<void()> showRealAd = [self, slotId] {
            if (self.Get()) ShowAdAndGrant(self, slotId).Forget();
        };
        auto open = PopupConstants::AdPlayingDebugPopup.LoadAndOpen(std::move(showRealAd), ads);
        auto popup = co_await open;
        engine::Task<AdPlayingDebugPopupResult> closed = popup->WaitUntilClosedAsync();
        grant = (co_await closed).GrantRewards;
    } catch (const engine::OperationCanceledException&) {
        // Cancellation is passed on without a log entry, and the button is left as it is.
        throw;
    } catch (const std::exception& e) {
        if (RewardedAdButtonWidget* button = self.Get(); button && button->_crashlyticsService)
            button->_crashlyticsService->LogError(AdFailedTitle, e.what());
    }
    // Also reached after a logged failure; grant is then still false, so the button is enabled
    // again.
    widget = self.Get();
    if (!widget) co_return;
    if (grant)
        widget->Grant(slotId, FakeImpressionId);
    else
        widget->SetTappable(true);
}

void RewardedAdButtonWidget::Grant(AdRewardSlotId slotId, const std::string& impressionId) {
    CommandService* commands = _commandService.Get();
    if (!commands) return;
    // Checked again: the slot may have gone or changed while the ad played, and nothing may
    // throw at a player who has watched it.
    GrantAdRewardSlotCommand& command = GrantAdRewardSlotCommandExtensions::GetGrantAdRewardSlotCommand(*commands, slotId, impressionId);
    std::shared_ptr<const GrantAdRewardSlotCommand::Status> status;
    // On refusal the status may be null, and the reason is then empty.
    if (!command.CanExecute(status, true)) {
        ReportNotGranted(status ? status->ReasonMessage : std::string());
        return;
    }
    engine::Ref<RewardedAdButtonWidget> self(this);
    try {
        // The callback holds a Ref, so if the widget is gone by then only the signal is dropped.
        command.Execute([self](const GrantAdRewardSlotCommand::Result& granted, const CommandContext& context) {
            if (RewardedAdButtonWidget* button = self.Get()) button->_rewardGranted.Emit(granted, context);
        });
    } catch (const std::exception& e) {
        ReportNotGranted(e.what());
    }
}

// Logs before it signals, so the failure is recorded even if a listener throws. The signal is
// raised without a crash service too.
void RewardedAdButtonWidget::ReportNotGranted(const std::string& reason) {
    if (_crashlyticsService) _crashlyticsService->LogError(NotGrantedTitle, reason);
    _rewardNotGranted.Emit(reason);
}

}  // namespace parlor
