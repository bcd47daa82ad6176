#pragma once

#include <optional>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Modules/AdsReward/AdRewardSlotId.h"
#include "Game/Modules/AdsReward/GrantAdRewardSlotCommand.h"
#include "Game/Modules/Inventory/ResourceCollection.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

namespace parlor {

class AdsService;
class CommandService;
class ICrashlyticsService;
class ResourceCollectionWidget;
class UiButton;

struct RewardedAdButtonWidgetParam {
    AdRewardSlotId SlotId = AdRewardSlotId::TestOrCheat;
    // Shown on the button instead of the slot's own rewards; the grant still pays the slot's.
    std::optional<ResourceCollection> ButtonVisualRewardsOverride;
};

// A button that offers one pending ad-reward slot for watching a rewarded ad: shown only while
// the slot is pending and an ad is ready; a rewarded ad grants the slot once.
class RewardedAdButtonWidget : public VTWidget<RewardedAdButtonWidgetParam> {
public:
    using Param = RewardedAdButtonWidgetParam;
    static constexpr const char* AdFailedTitle = "RewardedAdFailed";
    static constexpr const char* NotGrantedTitle = "AdRewardNotGranted";
    // The impression a simulated ad of the debug popup grants with.
    static constexpr const char* FakeImpressionId = "fakeImpressionId";

    struct Views {
        engine::Ref<ResourceCollectionWidget> Rewards;
        engine::Ref<UiButton> AdClaimButton;
        engine::Ref<engine::CanvasGroup> Group;
    };
    // Set by the object template.
    void SetViews(Views views) { _views = std::move(views); }
    const Views& GetViews() const { return _views; }

    void Setup(AdRewardSlotId slotId, std::optional<ResourceCollection> buttonVisualRewardsOverride);
    engine::Task<void> Prepare() override;
    void Dispose() override;

    bool CanShowAd() const { return _canShowAd; }
    void SetCanShowAd(bool canShowAd) { _canShowAd = canShowAd; }
    // The command may run and an ad is ready; the ads service is asked only when it may run.
    bool IsAdAvailable(GrantAdRewardSlotCommand& adCommand) const;
    // The rewards the button shows (empty while no ad can be shown).
    const ResourceCollection& ShownRewards() const { return _shownRewards; }

    engine::Signal<const GrantAdRewardSlotCommand::Result&, const CommandContext&>& RewardGranted() { return _rewardGranted; }
    // A watched ad whose reward was refused or failed; with the reason.
    engine::Signal<const std::string&>& RewardNotGranted() { return _rewardNotGranted; }

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override;

private:
    void OnClaimClicked();
    static engine::Task<void> ShowAdAndGrant(engine::Ref<RewardedAdButtonWidget> self, AdRewardSlotId slotId);
    static engine::Task<void> ShowDebugAdAndGrant(engine::Ref<RewardedAdButtonWidget> self, AdRewardSlotId slotId);
    void Grant(AdRewardSlotId slotId, const std::string& impressionId);
    void ReportNotGranted(const std::string& reason);
    void SetTappable(bool isTappable);

    Views _views;
    bool _canShowAd = false;
    ResourceCollection _shownRewards;
    // Either may go before the widget when the game shuts down.
    engine::Ref<CommandService> _commandService;
    engine::Ref<AdsService> _adsService;
    ICrashlyticsService* _crashlyticsService = nullptr;
    int _claimListener = -1;
    engine::Signal<const GrantAdRewardSlotCommand::Result&, const CommandContext&> _rewardGranted;
    engine::Signal<const std::string&> _rewardNotGranted;
};

}  // namespace parlor
