#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Modules/Inventory/ResourceCollection.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "Ui/Components/Inventory/BoosterRewardRow.h"
#include "engine/async/CancellationToken.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiParticleEmitter.h"
#include "Ui/Components/Inventory/CoinsWidgetView.h"
#include "Ui/Components/Inventory/LivesStateWidget.h"

namespace parlor {

class BoosterUnlockWidget;
class ICrashlyticsService;
class IHapticsService;
class IPrefabFactoryService;
class ResourceConfig;
class StepSequence;

struct RewardSequenceWidgetParam {
    ResourceCollection Rewards;
};

// Plays granted rewards onto the screen: coins fly into the coins counters, lives and endless-life
// time fly into the lives counter as a heart, boosters appear in a grid. The rewards are already
// owned: setting them holds the new amounts back on the counters, and the landings release them,
// so the counters climb with the animation and end on the true amounts: each coin fly-in gives
// back only its own reward, so a later coin reward stays held until its own fly-in. However the
// play ends (finished, stopped, cancelled or the widget destroyed) no counter is left showing less.
class RewardSequenceWidget : public VTWidget<RewardSequenceWidgetParam> {
public:
    using Param = RewardSequenceWidgetParam;
    using CoinWidgets = std::vector<engine::Ref<CoinsWidgetView>>;

    static constexpr std::int32_t MaxCoinParticles = 100;
    static constexpr float CounterMoveSeconds = 0.15f;
    static constexpr float HeartFlightSeconds = 1.0f;
    static constexpr float HeartSettleSeconds = 0.8f;
    static constexpr float BoosterShowSeconds = 1.88f;
    static constexpr const char* BoosterGridTooSmallTitle = "BoosterRewardGridTooSmall";

    // Set by the object template. The emitters are optional but for the coin emitter.
    struct Views {
        engine::Ref<engine::Transform> HudTweenAnchor;
        engine::Ref<CoinsWidgetView> CoinWidget;
        engine::Ref<engine::UiParticleEmitter> CoinParticles;
        engine::Ref<engine::UiParticleEmitter> CoinLandingVfx;
        engine::Ref<LivesStateWidget> LivesWidget;
        engine::Ref<engine::UiParticleEmitter> HeartFlyParticles;
        engine::Ref<engine::UiParticleEmitter> HeartClaimVfx;
        engine::Ref<engine::UiParticleEmitter> HeartLandingVfx;
        engine::Ref<engine::CanvasGroup> BoosterUnlockCanvasGroup;
        Prefab<BoosterUnlockWidget> BoosterUnlockPrefab;
        std::vector<BoosterRewardRow> BoosterRewardRows;
        bool MoveCoinsIn = true;
    };
    void SetViews(Views views);

    void Setup(const ResourceCollection& rewards);
    // Done when the sequence has played; at once without one. A new play cancels the running one.
    // A sequence plays once: set the rewards again for another.
    engine::Task<void> PlaySequence(engine::CancellationToken cancellationToken = {});
    // Cancels the play and drops the sequence; the held-back amounts are released.
    void StopSequence();
    // The main sequence, or a fresh pooled one (not kept) when there is none.
    std::shared_ptr<StepSequence> GetSequence();

    void ShowCoinsWidget();
    void ShowLivesWidget();
    void HideCoinsWidget();
    void SetCoinParticles(engine::UiParticleEmitter* emitter);
    void SetCoinParticleSpawnPosition(engine::Vector3 worldPosition);
    void ReleaseClaimedCoinAmounts();
    // Counters destroyed meanwhile are skipped; nothing for a null list.
    static void ResetClaimedCoinAmounts(const CoinWidgets* coinWidgets);
    void ResetClaimedAmounts(const CoinWidgets* coinWidgets);
    // The heart's flight into the lives counter for one lives reward.
    std::shared_ptr<StepSequence> SetupLivesHeartTween(const ResourceConfig* config, std::int32_t amount);

    // What the last coin fly-in set up: particles emitted and coins restored per landing.
    std::int32_t CoinEmissionCount() const { return _coinEmissionCount; }
    std::int32_t CoinsPerLanding() const { return _coinsPerLanding; }
    const std::vector<BoosterRewardRow>& BoosterRewardRows() const { return _views.BoosterRewardRows; }
    const CoinWidgets& ClaimedCoinWidgets() const { return _claimedCoinWidgets; }
    engine::UiParticleEmitter* CoinParticles() const { return _coinParticles.Get(); }

protected:
    void Init(ContextBase& context) override;
    void Dispose() override;
    void OnParamsChanged() override;

private:
    void AddCoinReward(std::int32_t amount);
    void AddLivesReward(const ResourceConfig* config, const ResourceData& reward);
    void AddBoosterReward(const ResourceData& reward, std::size_t rewardCount);
    void StartCoinFlyIn(std::int32_t amount);
    void CleanUpCoinFlyIn();
    // Gives back this much of the coin reward in flight; the others stay held back.
    void ReleaseFlyingCoins(std::int32_t amount);
    void ReleaseHeldAmounts();
    void ReturnSequences();
    void PointCoinParticlesAtCounter();

    static engine::Task<void> PlayReleasingOnCancel(engine::Ref<RewardSequenceWidget> self,
                                                    std::shared_ptr<StepSequence> sequence, engine::CancellationToken token);
    static engine::Task<void> PlayHeart(engine::Ref<RewardSequenceWidget> self, const ResourceConfig* config,
                                        std::int32_t amount, engine::CancellationToken token);
    static engine::Task<void> ShowHeart(engine::Ref<RewardSequenceWidget> self, const ResourceConfig* config);
    static engine::Task<void> PlayNested(std::shared_ptr<StepSequence> sequence, engine::CancellationToken token);
    static engine::Task<void> PlayCellWhenReady(engine::Task<BoosterUnlockWidget*> cell);

    Views _views;
    engine::Ref<engine::UiParticleEmitter> _coinParticles;
    IPrefabFactoryService* _prefabFactoryService = nullptr;
    ICrashlyticsService* _crashlyticsService = nullptr;
    IHapticsService* _hapticsService = nullptr;
    std::shared_ptr<StepSequence> _taskSequence;
    std::shared_ptr<StepSequence> _boosterSequence;
    std::unique_ptr<engine::CancellationTokenSource> _playTokenSource;
    CoinWidgets _claimedCoinWidgets;
    engine::Connection _coinLanded;
    engine::Connection _lastCoinLanded;
    bool _firstCoinLanded = false;
    std::int32_t _coinEmissionCount = 0;
    std::int32_t _coinsPerLanding = 0;
    std::int32_t _coinsInFlight = 0;
};

}  // namespace parlor
