/*
 * Builds one step sequence from a set of rewards and keeps the counters in step with it. A
 * parameter change resets the counters, holds back the coin and lives amounts and appends the
 * matching steps; booster cells gather in a second sequence, nested at the end. PlaySequence runs
 * the result under its own token, and the landings release the held amounts. Steps look the widget
 * up again when they run, since it can be destroyed during a play. Views have to be set before
 * Init, and Init has to run before a booster reward is set.
 */
#include "Ui/Components/Inventory/RewardSequenceWidget.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Contexts/ContextBase.h"
#include "Game/Modules/Inventory/ResourceCategoryConfigConstants.h"
#include "Game/Modules/Inventory/ResourceConfig.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Services/AssetReference/AssetReferencesExtensions.h"
#include "Services/CrashlyticsService/ICrashlyticsService.h"
#include "Services/HapticsService/IHapticsService.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Components/Inventory/BoosterUnlockWidgetExtensions.h"
#include "Utilities/StepSequence.h"
#include "Utilities/UiTweens.h"
#include "engine/core/Transform.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace parlor {

namespace {

// The transform's world height towards `y`; dies with the transform's object.
engine::Tween MoveWorldY(engine::Transform& transform, float y, float seconds, engine::EaseFunction ease) {
    // Getter and setter run on later frames, so they go through a checked reference; a raw pointer
    // would dangle once the object is destroyed.
    engine::Ref<engine::Transform> target(&transform);
    engine::Tween tween = engine::Tweens::To(
        [target] { return target ? target.Get()->Position().y : 0.0f; },
        [target](float value) {
            // The position is read afresh and only y replaced, so sideways movement from elsewhere
            // is kept.
            if (engine::Transform* t = target.Get()) {
                engine::Vector3 position = t->Position();
                position.y = value;
                t->SetPosition(position);
            }
        },
        y, seconds);
    tween.SetEase(std::move(ease)).SetLink(transform.GetGameObject());
    return tween;
}

// A short bump: up to 1.15 in 5 frames and back to 1.0 in 7, counted at 60 a second, so 12 / 60 =
// 0.2 seconds in all.
engine::Task<void> PunchScale(engine::Ref<engine::Transform> target) {
    for (auto [scale, frames, ease] : {std::tuple{1.15f, 5, engine::Ease::OutSine}, std::tuple{1.0f, 7, engine::Ease::InSine}}) {
        // Resolved again on each pass, because the object may be destroyed while the previous
        // tween is awaited.
        engine::Transform* transform = target.Get();
        if (!transform) co_return;
        engine::Tween tween = engine::Tweens::ScaleLocal(*transform, scale, static_cast<float>(frames) / 60.0f);
        tween.SetEase(ease);
        co_await tween.AwaitCompletion();
    }
}

bool IsCoins(const ResourceData& reward) { return reward.ResourceId() == ResourceConfigConstants::Coins; }

// A single life is matched by id, even without a config; endless-life time is matched by category
// and so needs one.
bool IsLives(const ResourceConfig* config, const ResourceData& reward) {
    return reward.ResourceId() == ResourceConfigConstants::MinigameLife ||
           (config && config->IsInCategory(ResourceCategoryConfigConstants::MinigameEndlessLife));
}

}  // namespace

// The coin emitter is kept apart from the views, so SetCoinParticles can swap it and leave the
// template's own entry as it was.
void RewardSequenceWidget::SetViews(Views views) {
    _views = std::move(views);
    _coinParticles = _views.CoinParticles;
}

void RewardSequenceWidget::Setup(const ResourceCollection& rewards) { SetParams(std::make_shared<Param>(Param{rewards})); }

void RewardSequenceWidget::Init(ContextBase& context) {
    PointCoinParticlesAtCounter();
    if (engine::UiParticleEmitter* heart = _views.HeartFlyParticles.Get())
        heart->attractorTarget = _views.LivesWidget ? _views.LivesWidget.Get()->ParticleAttractorTarget() : nullptr;
    _prefabFactoryService = &context.GetService<IPrefabFactoryService>();
    _crashlyticsService = &context.GetService<ICrashlyticsService>();
    _hapticsService = &context.GetService<IHapticsService>();
}

// The target is stored on the emitter, so this has to run again after each swap; a new emitter
// would otherwise keep whatever target it had.
void RewardSequenceWidget::PointCoinParticlesAtCounter() {
    if (engine::UiParticleEmitter* coins = _coinParticles.Get())
        coins->attractorTarget = _views.CoinWidget ? _views.CoinWidget.Get()->ParticleAttractorTarget() : nullptr;
}

void RewardSequenceWidget::SetCoinParticles(engine::UiParticleEmitter* emitter) {
    _coinParticles = emitter;
    PointCoinParticlesAtCounter();
}

void RewardSequenceWidget::SetCoinParticleSpawnPosition(engine::Vector3 worldPosition) {
    if (engine::UiParticleEmitter* coins = _coinParticles.Get()) coins->GetTransform().SetPosition(worldPosition);
}

void RewardSequenceWidget::ReturnSequences() {
    if (_boosterSequence) _boosterSequence->Return();
    _boosterSequence.reset();
    if (_taskSequence) _taskSequence->Return();
    _taskSequence.reset();
}

// The order matters: old landings are disconnected first, then the counters are collected and
// reset, and only then are new amounts claimed. Null parameters stop after the reset and leave an
// empty sequence.
void RewardSequenceWidget::OnParamsChanged() {
    ReturnSequences();
    _taskSequence = StepSequence::Get();

    _coinLanded.Disconnect();
    _lastCoinLanded.Disconnect();
    _claimedCoinWidgets.clear();
    // All loaded scenes are searched, not just this widget's children, so counters elsewhere on
    // screen hold the coins back too.
    for (engine::Scene* scene : GetEngine().Scenes().LoadedScenes())
        for (engine::GameObject* root : scene->RootObjects())
            for (CoinsWidgetView* counter : root->GetComponentsInChildren<CoinsWidgetView>(true)) _claimedCoinWidgets.emplace_back(counter);
    ResetClaimedAmounts(&_claimedCoinWidgets);

    const std::shared_ptr<Param>& params = Params();
    if (!params) return;
    // The first match wins: coins, then lives, then boosters. A reward of another kind adds no
    // step.
    for (const ResourceData& reward : params->Rewards) {
        const ResourceConfig* config = reward.Config.Get();
        if (IsCoins(reward))
            AddCoinReward(reward.Amount);
        else if (IsLives(config, reward))
            AddLivesReward(config, reward);
        else if (config && config->IsInCategory(ResourceCategoryConfigConstants::Booster))
            AddBoosterReward(reward, params->Rewards.Count());
    }
    // The closing interval keeps the grid up for 1.88 seconds before the play counts as finished.
    if (_boosterSequence) {
        _boosterSequence->AppendInterval(BoosterShowSeconds);
        // The copy held by the step keeps the booster sequence object alive even if the member is
        // reset before the step runs.
        std::shared_ptr<StepSequence> boosters = _boosterSequence;
        _taskSequence->Append([boosters](engine::CancellationToken token) { return PlayNested(boosters, token); });
        engine::Ref<engine::CanvasGroup> grid = _views.BoosterUnlockCanvasGroup;
        _taskSequence->JoinCallback([grid] {
            if (engine::CanvasGroup* group = grid.Get()) group->SetAlpha(1);
        });
    }
}

// The amount is claimed on the counters now, while the sequence is built; the steps that give it
// back run only during the play.
void RewardSequenceWidget::AddCoinReward(std::int32_t amount) {
    for (const auto& counter : _claimedCoinWidgets)
        if (CoinsWidgetView* live = counter.Get()) live->ClaimCoinAmount(amount);
    engine::Ref<RewardSequenceWidget> self(this);
    _taskSequence->AppendCallback([self, amount] {
        if (RewardSequenceWidget* widget = self.Get()) widget->StartCoinFlyIn(amount);
    });
    CoinsWidgetView* counter = _views.CoinWidget.Get();
    engine::Transform* anchor = _views.HudTweenAnchor.Get();
    // Decided once for both slides, so the counter is never sent back without having been moved
    // in.
    const bool moveCounter = _views.MoveCoinsIn && counter && anchor;
    if (moveCounter) _taskSequence->JoinTween(MoveWorldY(counter->GetTransform(), anchor->Position().y, CounterMoveSeconds, UiTweens::OutExpo));
    const float duration = _coinParticles ? _coinParticles.Get()->Config().duration : 0.0f;
    // Emission is spread over one cycle, and the second leaves time for late coins to land: a 1.5
    // second cycle waits 3 seconds. Without an emitter the wait is zero and the clean-up gives the
    // coins back.
    _taskSequence->AppendInterval(2 * duration);
    _taskSequence->AppendCallback([self] {
        if (RewardSequenceWidget* widget = self.Get()) widget->CleanUpCoinFlyIn();
    });
    // The way back ends at anchored height 0, not at the height the counter started from, so 0 has
    // to be its resting place.
    if (moveCounter && counter->GetRectTransform())
        _taskSequence->AppendTween(UiTweens::AnchorPosY(*counter->GetRectTransform(), 0, CounterMoveSeconds).SetEase(UiTweens::InExpo));
}

// Splits the amount over at most 100 particles. For 250 coins that is 100 particles worth 250 /
// 100 = 2 each, so landings give back 200 and the last one adds the remaining 50. For 30 coins it
// is 30 particles worth 1 each. Zero or less gives no particles, and the check on the count avoids
// a division by zero.
void RewardSequenceWidget::StartCoinFlyIn(std::int32_t amount) {
    engine::UiParticleEmitter* emitter = _coinParticles.Get();
    _coinEmissionCount = std::clamp(amount, 0, MaxCoinParticles);
    _coinsPerLanding = _coinEmissionCount > 0 ? amount / _coinEmissionCount : 0;
    _coinsInFlight = std::max(amount, 0);
    // The counts are set before this exit, so CleanUpCoinFlyIn can release the amount even when
    // there is no emitter.
    if (!emitter) return;
    engine::ParticleSimulation::Settings& settings = emitter->Config();
    settings.looping = false;
    settings.bursts.clear();
    // The emitter's rate is per second of its cycle: this many over the whole cycle.
    settings.rate = settings.duration > 0 ? static_cast<float>(_coinEmissionCount) / settings.duration : 0.0f;
    // With no cycle length there is nothing to spread a rate over, so the particles leave in one
    // burst.
    if (settings.duration <= 0 && _coinEmissionCount > 0) settings.bursts = {{0, _coinEmissionCount}};
    emitter->GetGameObject().SetActive(true);
    // Cleared for each fly-in, so the landing effect and the haptic play once per coin reward and
    // not once per coin.
    _firstCoinLanded = false;
    // Both handlers capture a bare `this`, so they must not outlive the widget; Dispose cuts them
    // through ReleaseHeldAmounts.
    _coinLanded = emitter->ParticleFinished().Connect([this] {
        if (!_firstCoinLanded) {
            _firstCoinLanded = true;
            if (engine::UiParticleEmitter* landing = _views.CoinLandingVfx.Get()) landing->Play();
            if (_hapticsService) _hapticsService->PlayHaptic(HapticEffect::CoinsArrived);
        }
        // Capped by what is left, so the amount in flight cannot drop below zero.
        ReleaseFlyingCoins(std::min(_coinsPerLanding, _coinsInFlight));
    });
    _lastCoinLanded = emitter->LastParticleFinished().Connect([this] { ReleaseFlyingCoins(_coinsInFlight); });
    emitter->Play();
}

// Every counter gets the full amount, not a share of it, because AddCoinReward claimed the full
// amount on each.
void RewardSequenceWidget::ReleaseFlyingCoins(std::int32_t amount) {
    _coinsInFlight -= amount;
    for (const auto& counter : _claimedCoinWidgets)
        if (CoinsWidgetView* live = counter.Get()) live->RestoreCoinAmount(amount);
}

// Coins whose landing was not reported are released here, so the next coin reward starts with
// nothing in flight.
void RewardSequenceWidget::CleanUpCoinFlyIn() {
    ReleaseFlyingCoins(_coinsInFlight);
    _coinLanded.Disconnect();
    _lastCoinLanded.Disconnect();
    if (engine::UiParticleEmitter* emitter = _coinParticles.Get()) emitter->GetGameObject().SetActive(false);
}

// Without a lives counter nothing is claimed and no step is added. The step keeps `config` as a
// raw pointer, so the config has to outlive the play.
void RewardSequenceWidget::AddLivesReward(const ResourceConfig* config, const ResourceData& reward) {
    LivesStateWidget* lives = _views.LivesWidget.Get();
    if (!lives) return;
    lives->ClaimLivesState(reward);
    engine::Ref<RewardSequenceWidget> self(this);
    const std::int32_t amount = reward.Amount;
    _taskSequence->Append([self, config, amount](engine::CancellationToken token) { return PlayHeart(self, config, amount, token); });
}

// The heart's steps are built only when this step runs. Arguments are taken by value so that they
// live in the coroutine frame and do not depend on the lambda that started it.
engine::Task<void> RewardSequenceWidget::PlayHeart(engine::Ref<RewardSequenceWidget> self, const ResourceConfig* config,
                                                   std::int32_t amount, engine::CancellationToken token) {
    RewardSequenceWidget* widget = self.Get();
    if (!widget) co_return;
    std::shared_ptr<StepSequence> heart = widget->SetupLivesHeartTween(config, amount);
    co_await heart->Play(token);
    heart->Return();
}

// The icon load can suspend, so widget and emitter are looked up after it. If no sprite name comes
// back, the emitter keeps its own sprite and the heart still flies.
engine::Task<void> RewardSequenceWidget::ShowHeart(engine::Ref<RewardSequenceWidget> self, const ResourceConfig* config) {
    std::string sprite;
    if (config) sprite = co_await AssetReferencesExtensions::Load(config->IconRef);
    RewardSequenceWidget* widget = self.Get();
    engine::UiParticleEmitter* heart = widget ? widget->_views.HeartFlyParticles.Get() : nullptr;
    if (!heart) co_return;
    if (!sprite.empty()) heart->Config().sprite = sprite;
    heart->Play();
}

// The heart starts while the counter slides to the anchor, flies for 1 second, then landing
// effect, haptic, restored lives and the punch come together, followed by 0.8 seconds to settle.
// The caller has to play the sequence and return it.
std::shared_ptr<StepSequence> RewardSequenceWidget::SetupLivesHeartTween(const ResourceConfig* config, std::int32_t amount) {
    std::shared_ptr<StepSequence> heart = StepSequence::Get();
    engine::Ref<RewardSequenceWidget> self(this);
    LivesStateWidget* lives = _views.LivesWidget.Get();
    engine::Transform* anchor = _views.HudTweenAnchor.Get();

    heart->Append([self, config](engine::CancellationToken) { return ShowHeart(self, config); });
    if (lives && anchor) heart->JoinTween(MoveWorldY(lives->GetTransform(), anchor->Position().y, CounterMoveSeconds, UiTweens::OutExpo));
    heart->JoinCallback([self] {
        RewardSequenceWidget* widget = self.Get();
        if (!widget) return;
        if (engine::UiParticleEmitter* claim = widget->_views.HeartClaimVfx.Get()) claim->Play();
        if (engine::UiParticleEmitter* fly = widget->_views.HeartFlyParticles.Get()) fly->GetGameObject().SetActive(true);
    });
    heart->AppendInterval(HeartFlightSeconds);

    // Rebuilt from config and amount, and copied into the restore step, so that step needs nothing
    // from the original reward.
    const ResourceData reward(config, amount);
    heart->AppendCallback([self] {
        RewardSequenceWidget* widget = self.Get();
        if (!widget) return;
        if (engine::UiParticleEmitter* landing = widget->_views.HeartLandingVfx.Get()) landing->Play();
        if (widget->_hapticsService) widget->_hapticsService->PlayHaptic(HapticEffect::RewardItemArrived);
    });
    engine::Ref<LivesStateWidget> livesRef(lives);
    heart->JoinCallback([livesRef, reward] {
        if (LivesStateWidget* counter = livesRef.Get()) counter->RestoreLivesState(reward);
    });
    if (lives) {
        engine::Ref<engine::Transform> scaled(&lives->GetTransform());
        heart->Join([scaled](engine::CancellationToken) { return PunchScale(scaled); });
    }
    heart->AppendInterval(HeartSettleSeconds);
    return heart;
}

void RewardSequenceWidget::AddBoosterReward(const ResourceData& reward, std::size_t rewardCount) {
    // The first booster of a set creates the sequence and makes the grid transparent, so cells
    // that load early stay unseen until their step.
    if (!_boosterSequence) {
        _boosterSequence = StepSequence::Get();
        if (engine::CanvasGroup* grid = _views.BoosterUnlockCanvasGroup.Get()) grid->SetAlpha(0);
    }
    std::vector<BoosterRewardRow>& rows = _views.BoosterRewardRows;
    // Without a row the reward is logged and skipped; std::prev below also needs at least one row.
    if (rows.empty()) {
        if (_crashlyticsService)
            _crashlyticsService->LogError(BoosterGridTooSmallTitle,
                                          "Could not fit amount (" + std::to_string(rewardCount) + " into booster grid.");
        return;
    }
    // The first row with room takes the cell, and when all are full the last one takes the
    // overflow. With two empty rows of 3, rewards 1 to 3 go to the first, 4 to 6 to the second,
    // and a seventh also to the second, whose count becomes 4.
    auto row = std::find_if(rows.begin(), rows.end(), [](const BoosterRewardRow& r) { return r.AddedToRowCount < r.MaxRowCount; });
    if (row == rows.end()) row = std::prev(rows.end());
    ++row->AddedToRowCount;
    // Instantiation starts while the sequence is being built, so loading overlaps the reward steps
    // played before the grid.
    engine::Task<BoosterUnlockWidget*> cell = BoosterUnlockWidgetExtensions::InstantiateSetupAsync(
        _views.BoosterUnlockPrefab, *_prefabFactoryService, engine::Vector3{}, row->Parent.Get(), reward);
    // The wait for the cell is detached, so a slow cell starts late on its own and does not hold
    // up the others.
    _boosterSequence->JoinCallback([cell] { PlayCellWhenReady(cell).Forget(); });
}

engine::Task<void> RewardSequenceWidget::PlayCellWhenReady(engine::Task<BoosterUnlockWidget*> cell) {
    if (BoosterUnlockWidget* widget = co_await cell) widget->Play();
}

// Taking the pointer by value puts a share of the sequence into the coroutine frame, where it
// lasts until the play ends.
engine::Task<void> RewardSequenceWidget::PlayNested(std::shared_ptr<StepSequence> sequence, engine::CancellationToken token) {
    co_await sequence->Play(token);
}

engine::Task<void> RewardSequenceWidget::PlaySequence(engine::CancellationToken cancellationToken) {
    if (!_taskSequence) return engine::Task<void>::CompletedTask();
    // The running play is cancelled before its token source is replaced; afterwards nothing here
    // could reach it. Linking the new source lets either the caller or this widget cancel.
    if (_playTokenSource) _playTokenSource->Cancel();
    _playTokenSource = cancellationToken.CanBeCanceled() ? engine::CancellationTokenSource::CreateLinked({cancellationToken})
                                                         : std::make_unique<engine::CancellationTokenSource>();
    return PlayReleasingOnCancel(this, _taskSequence, _playTokenSource->Token());
}

// Static, because the widget may be destroyed while the sequence is awaited. Only cancellation is
// caught; another error passes straight to the caller.
engine::Task<void> RewardSequenceWidget::PlayReleasingOnCancel(engine::Ref<RewardSequenceWidget> self,
                                                               std::shared_ptr<StepSequence> sequence,
                                                               engine::CancellationToken token) {
    bool canceled = false;
    try {
        co_await sequence->Play(token);
    } catch (const engine::OperationCanceledException&) {
        canceled = true;
    }
    if (!canceled) co_return;
    // A play cut short would leave its amounts held back; a newer set of rewards keeps its own.
    RewardSequenceWidget* widget = self.Get();
    if (widget && widget->_taskSequence == sequence) widget->ReleaseHeldAmounts();
    // The awaiting caller still sees the cancellation once the amounts are put right.
    throw engine::OperationCanceledException();
}

// The amounts are also released directly, because a sequence that was never played has no
// cancelled play to do it.
void RewardSequenceWidget::StopSequence() {
    if (_playTokenSource) _playTokenSource->Cancel();
    if (_taskSequence) _taskSequence->Return();
    _taskSequence.reset();
    ReleaseHeldAmounts();
}

std::shared_ptr<StepSequence> RewardSequenceWidget::GetSequence() { return _taskSequence ? _taskSequence : StepSequence::Get(); }

// Landings are disconnected before the counters are reset, so a late coin cannot give back an
// amount the reset has already restored.
void RewardSequenceWidget::ReleaseHeldAmounts() {
    _coinsInFlight = 0;
    _coinLanded.Disconnect();
    _lastCoinLanded.Disconnect();
    ResetClaimedAmounts(&_claimedCoinWidgets);
}

// The counter is shown even without an anchor, at the height it already has; with one it jumps
// there at once.
void RewardSequenceWidget::ShowCoinsWidget() {
    CoinsWidgetView* counter = _views.CoinWidget.Get();
    engine::Transform* anchor = _views.HudTweenAnchor.Get();
    if (!counter) return;
    counter->GetGameObject().SetActive(true);
    if (!anchor) return;
    engine::Vector3 position = counter->GetTransform().Position();
    position.y = anchor->Position().y;
    counter->GetTransform().SetPosition(position);
}

void RewardSequenceWidget::ShowLivesWidget() {
    LivesStateWidget* lives = _views.LivesWidget.Get();
    engine::Transform* anchor = _views.HudTweenAnchor.Get();
    if (!lives) return;
    lives->GetGameObject().SetActive(true);
    if (!anchor) return;
    engine::Vector3 position = lives->GetTransform().Position();
    position.y = anchor->Position().y;
    lives->GetTransform().SetPosition(position);
}

void RewardSequenceWidget::HideCoinsWidget() {
    if (CoinsWidgetView* counter = _views.CoinWidget.Get()) counter->GetGameObject().SetActive(false);
}

// Unlike ReleaseHeldAmounts this also forgets the counters, so later landings find none to
// restore, and it leaves the lives counter as it is.
void RewardSequenceWidget::ReleaseClaimedCoinAmounts() {
    ResetClaimedCoinAmounts(&_claimedCoinWidgets);
    _claimedCoinWidgets.clear();
}

void RewardSequenceWidget::ResetClaimedCoinAmounts(const CoinWidgets* coinWidgets) {
    if (!coinWidgets) return;
    for (const auto& counter : *coinWidgets)
        if (CoinsWidgetView* live = counter.Get()) live->ResetClaimedCoinAmount();
}

// The list governs only the coins: the lives counter is reset even when the list is null.
void RewardSequenceWidget::ResetClaimedAmounts(const CoinWidgets* coinWidgets) {
    ResetClaimedCoinAmounts(coinWidgets);
    if (LivesStateWidget* lives = _views.LivesWidget.Get()) lives->ResetLivesState();
}

// The play is cancelled before the sequences go back, and the counters are released before the
// list is cleared, because the release walks that list.
void RewardSequenceWidget::Dispose() {
    VTWidget::Dispose();
    if (_playTokenSource) _playTokenSource->Cancel();
    _playTokenSource.reset();
    ReturnSequences();
    ReleaseHeldAmounts();
    _claimedCoinWidgets.clear();
}

}  // namespace parlor
