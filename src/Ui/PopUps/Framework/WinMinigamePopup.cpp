/*
 * Runs the screen after a won mini-game level as one long timeline of steps. PrepareInternal fills
 * the cells and counters from the win's result and then builds the timeline; OnOpenFinished plays
 * it once the popup is open. The timeline halts at the claim until CompleteClaim releases it,
 * either from the claim button or from the end of the ad's reward animation. It ends with a
 * choice, the unlock decision or the home and next buttons, and _actionTaken lets one exit
 * through. Steps hold a Ref to the popup rather than a bare pointer, because they can resume after
 * it has been destroyed.
 */
#include "Ui/PopUps/Framework/WinMinigamePopup.h"

#include <algorithm>
#include <exception>
#include <map>
#include <set>
#include <stdexcept>

#include "Commands/ChangeGameStateCommand.h"
#include "Commands/CommandBase.h"
#include "Commands/LivesCenterPopUpCommand.h"
#include "Commands/LoadNextLevelDirectlyCommand.h"
#include "Commands/PreloadGameStateCommand.h"
#include "Commands/UnloadPreloadedStateCommand.h"
#include "Contexts/ContextBase.h"
#include "Extensions/CommandExtensions.h"
#include "Extensions/MiniGameTypeExtensions.h"
#include "Game/Core/Managers/GameManagerBase.h"
#include "Game/Modules/AdsReward/DismissAdRewardSlotCommand.h"
#include "Game/Modules/AdsReward/GrantAdRewardSlotCommand.h"
#include "Game/Modules/DailyGoalsEvent/ApplyDailyGoalsProgressCommand.h"
#include "Game/Modules/DailyGoalsEvent/DGEBucketType.h"
#include "Game/Modules/DailyGoalsEvent/DGEDataProvider.h"
#include "Game/Modules/DailyGoalsEvent/DGEGoalConfig.h"
#include "Game/Modules/Inventory/AddResourcesCommand.h"
#include "Game/Modules/Inventory/InventoryDataProvider.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/LevelProgression/AdvanceUnlockSequenceCommand.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/LevelStartOrLives.h"
#include "Game/Modules/LevelProgression/MinigameLevelRewardsConfig.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Game/Modules/RateUs/ShowRateUsCommand.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/AudioService/IGlobalAudio.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/CommandService/CommandService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/GameStateService/IGameStateService.h"
#include "Services/HapticsService/IHapticsService.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Components/Ads/RewardedAdButtonWidget.h"
#include "Ui/Components/DailyGoals/DailyGoalsGoalsProgressWidget.h"
#include "Ui/Components/DailyGoals/DailyGoalsGoalsProgressWidgetExtensions.h"
#include "Ui/Components/DailyGoals/DailyGoalsWidgetTemplates.h"
#include "Ui/Components/Inventory/ResourceDataWidget.h"
#include "Ui/Components/Inventory/RewardSequenceWidget.h"
#include "Ui/Components/MetaWidgetTemplates.h"
#include "Ui/Components/PlayMinigame/MinigameUnlockDecisionWidget.h"
#include "Ui/Components/PlayMinigame/MinigameUnlockDecisionWidgetExtensions.h"
#include "Ui/Components/PlayMinigame/PlayMinigameLevelButtonWidget.h"
#include "Ui/Components/StarGallery/StarGalleryContentTemplates.h"
#include "Ui/Components/StarGallery/StarGalleryContentWidget.h"
#include "Ui/Components/StarGallery/StarGalleryIndicatorWidget.h"
#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/Framework/FrameworkPopupLayout.h"
#include "Ui/PopUps/Framework/PopupConstants.h"
#include "Ui/PopUps/Framework/PopupTweenTasks.h"
#include "Ui/PopUps/Framework/WinMinigamePopupTemplates.h"
#include "Ui/PopUps/Framework/WinStarGallerySequence.h"
#include "Ui/PopUps/LevelWinPopUpPresenter.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "Ui/PopUps/RateUsPopUpPresenter.h"
#include "Ui/Screens/LevelWin/LevelWinTemplates.h"
#include "Ui/Screens/LevelWin/LogoCelebrationWidget.h"
#include "Ui/Screens/LevelWin/WinPopupRewardMultiplySequenceWidget.h"
#include "Ui/Screens/ScreenIds.h"
#include "Utilities/Logging/ELog.h"
#include "Utilities/StepSequence.h"
#include "Utilities/UiTweens.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticleEmitter.h"

namespace parlor {

namespace {

// Hashed once at start-up, so RevealAsync fires the trigger without hashing its name again.
const int RevealHash = engine::Animator::StringToHash(WinMinigamePopup::RevealTrigger);

// Passes null through, so a view that was not set ends up as a null rect, which SetAnchoredY and
// RectRef accept.
engine::RectTransform* RectOf(engine::Component* component) {
    return component ? component->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
}

// Changes only the height. The x stays as it is, which keeps a button centred by PrepareInternal
// or PlayChoice in place while it is parked off screen.
void SetAnchoredY(engine::RectTransform* rect, float y) {
    if (rect) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

void SetActive(engine::Component* component, bool active) {
    if (component) component->GetGameObject().SetActive(active);
}

// Tweens the cell to zero over 0.3 seconds and then hides it. The cell is looked up again after
// the wait, since it may have been destroyed during the tween.
engine::Task<void> ShrinkAway(engine::Ref<ResourceDataWidget> cell, engine::CancellationToken ct) {
    if (!cell) co_return;
    engine::Tween tween = UiTweens::Scale(cell.Get()->GetTransform(), {0, 0, 0}, 0.3f).SetEase(engine::Ease::InQuad);
    engine::Task<void> done = PopupTweenTasks::Await(tween, ct);
    co_await done;
    // Scaled to nothing its amount still draws as a speck: gone is gone.
    if (ResourceDataWidget* shrunk = cell.Get()) shrunk->GetGameObject().SetActive(false);
}

// Waits the full RevealSeconds even without an animator, so the steps after it keep their timing.
// The animator's object is activated before the trigger is set, because BuildMainSequence left it
// inactive and an inactive animator does not play.
engine::Task<void> RevealAsync(engine::Ref<engine::Animator> animator, engine::CancellationToken ct) {
    if (engine::Animator* reveal = animator.Get()) {
        reveal->GetGameObject().SetActive(true);
        reveal->SetTrigger(RevealHash);
    }
    co_await engine::Delay(WinMinigamePopup::RevealSeconds, false, ct);
}

// Gives the steps a reference they can keep: a null component gives an empty one, and the move is
// then built on that instead of on a raw pointer.
engine::Ref<engine::RectTransform> RectRef(engine::Component* component) { return engine::Ref<engine::RectTransform>(RectOf(component)); }

}  // namespace

void WinMinigamePopup::RegisterTemplate(engine::TemplateRegistry& templates) { WinMinigamePopupTemplates::Register(templates); }

// Walks the results of the win's command chain and gives one entry per goal with the number of
// results that advanced it. If a first result updates goals A and B and a second updates A again,
// A comes out with count 2 and its second state, B with count 1.
WinMinigamePopup::CountedGoals WinMinigamePopup::CountDailyGoals(const CommandContext& winContext, const DGEDataProvider& goals) {
    // One entry per goal, its latest state, counted once per result that advanced it.
    std::map<std::string, std::pair<DGEActiveGoalData, std::int32_t>> byGoal;
    // The map sorts by id, so the order in which goals were first seen is kept apart; it decides
    // between goals the comparer finds equal.
    std::vector<std::string> order;
    for (const auto& result : winContext.DescendentResults) {
        const auto* progress = dynamic_cast<const ApplyDailyGoalsProgressCommandResult*>(result.get());
        if (!progress) continue;
        // Started afresh for each result: a goal listed twice within one result still adds only 1
        // to its count.
        std::set<std::string> counted;
        for (const DGEActiveGoalData& goal : progress->UpdatedGoals) {
            // A goal from the Unique bucket is left out until it is complete; goals from other
            // buckets show partial progress too.
            if (goals.GetGoalConfig(goal).BucketType == DGEBucketType::Unique && !goal.IsComplete()) continue;
            const std::string id = goal.Config.Uuid().ToString();
            // An entry that exists already is left alone here, count included; its state is then
            // overwritten below, so the last result wins.
            auto [entry, isNew] = byGoal.try_emplace(id, goal, 0);
            if (isNew) order.push_back(id);
            entry->second.first = goal;
            if (counted.insert(id).second) entry->second.second += 1;
        }
    }
    CountedGoals list;
    for (const std::string& id : order) list.push_back(byGoal.at(id));
    const LevelWinPopUpPresenter::EqualityComparer comparer(goals);
    // Has to be a stable sort, otherwise goals that compare equal would lose the first-seen order
    // set up above.
    std::stable_sort(list.begin(), list.end(), [&comparer](const auto& a, const auto& b) { return comparer(a.first, b.first); });
    return list;
}

// Sums what the star gallery paid within one command chain, skipping resources added from other
// sources. It is used for the win's own chain and again for the chain of the ad reward, whose sum
// is added to the first.
ResourceCollection WinMinigamePopup::StarGalleryRewards(const CommandContext& chain) {
    ResourceCollection rewards;
    for (const auto& result : chain.DescendentResults)
        if (const auto* added = dynamic_cast<const AddResourcesCommandResult*>(result.get());
            added && added->Params.Source == ResourceChanged::Source::StarGallery)
            rewards.Add(added->ChangedResources);
    return rewards;
}

#if defined(PARLOR_TEST_SEAMS)
// Answers from the logged step names whether a step has begun, not whether it has ended. It exists
// only in builds with the test seams on.
bool WinMinigamePopup::HasStarted(const std::string& step) const {
    return std::find(_stepLog.begin(), _stepLog.end(), step) != _stepLog.end();
}
#endif

// Fetches the services and connects the buttons; nothing is shown yet. Haptics and audio are
// looked up with TryGetService and may stay null, so code using them has to check first, as
// PlayAdDoubling does for audio. Views that are not set are skipped and simply get no handler.
void WinMinigamePopup::Init(ContextBase& context) {
    VTPopup::Init(context);
    _context = &context;
    _analyticsService = &context.GetService<IAnalyticsService>();
    _prefabFactoryService = &context.GetService<IPrefabFactoryService>();
    _levelProgressionDataProvider = &context.GetService<LevelProgressionDataProvider>();
    _inventoryDataProvider = &context.GetService<InventoryDataProvider>();
    _dgeDataProvider = &context.GetService<DGEDataProvider>();
    _commandService = &context.GetService<CommandService>();
    _gameStateService = &context.GetService<IGameStateService>();
    _hapticsService = context.TryGetService<IHapticsService>();
    _globalAudio = context.TryGetService<IGlobalAudio>();
    _uiManagerService = &context.GetService<IUiManagerService>();
    _configService = &context.GetService<ConfigService>();
    if (UiButton* claim = _views.ClaimButton.Get()) SubscribeButton(*claim, [this] { OnClaimClicked(); });
    if (UiButton* home = _views.HomeButton.Get()) SubscribeButton(*home, [this] { OnHomeClicked(); });
    if (PlayMinigameLevelButtonWidget* next = _views.PlayNextMinigame.Get())
        _playNextClicked = next->Clicked.Connect([this](PlayMinigameLevelButtonWidget&) { OnPlayNextClicked(); });
    if (RewardedAdButtonWidget* ad = _views.RewardedAdButton.Get())
        _rewardGranted = ad->RewardGranted().Connect(
            [this](const GrantAdRewardSlotCommand::Result& granted, const CommandContext& chain) { OnRewardGranted(granted, chain); });
    if (engine::Animator* reveal = _views.RewardAnimator.Get())
        _revealEvent = reveal->Event().Connect([this](const std::string& name) {
            // The reveal animation decides when the reward cells appear: they stay hidden from
            // PrepareInternal until it sends this event. Other event names are ignored.
            if (name != ShowCellsEvent) return;
            SetActive(_views.CoinWidget.Get(), true);
            SetActive(_views.StarWidget.Get(), true);
        });
}

// Puts the popup into its state before the first step. A win without rewards is treated as an
// empty collection, so the cells and counters are still set up.
engine::Task<void> WinMinigamePopup::PrepareInternal() {
    const Param& p = *Params();
    const ResourceCollection won = p.WinCommandResult.Rewards.value_or(ResourceCollection{});
    _actionTaken = false;
    _starReward = won.Get(ResourceConfigConstants::Stars);
    if (PlayMinigameLevelButtonWidget* next = _views.PlayNextMinigame.Get()) next->Setup(p.WinCommandResult.JustWonMiniGame);

    // Hidden until the reveal animation's event shows them.
    SetActive(_views.CoinWidget.Get(), false);
    SetActive(_views.StarWidget.Get(), false);
    // The gallery's climb starts from the stars before the win.
    if (StarGalleryContentWidget* gallery = _views.StarGalleryContent.Get()) {
        gallery->Setup();
        gallery->ClaimStars(_starReward.Amount, false);
    }
    if (ResourceDataWidget* stars = _views.StarWidget.Get()) stars->Setup(_starReward);
    if (ResourceDataWidget* coins = _views.CoinWidget.Get()) coins->Setup(won.Get(ResourceConfigConstants::Coins));
    // The win has already paid: the counters hold the won amounts back from the start, so they show
    // what the player had until the fly-in brings the rest.
    if (RewardSequenceWidget* rewards = _views.RewardSequence.Get()) rewards->Setup(won);

    for (const auto& result : p.WinCommandContext.DescendentResults)
        if (const auto* unlock = dynamic_cast<const AdvanceUnlockSequenceCommand::Result*>(result.get())) {
            // Taken from the first unlock result in the chain. The game being unlocked and whether
            // this win unlocks it are separate facts: the game may be known while the unlock is
            // still some levels away.
            _unlockingMinigame = unlock->Status.UnlockingMinigameType;
            _willUnlock = unlock->Status.WillUnlockNextMinigame;
            break;
        }

    if (RewardedAdButtonWidget* ad = _views.RewardedAdButton.Get()) {
        // The ad slot is offered twice the won rewards. OnRewardGranted adds what was granted to
        // the win, so 10 coins won and 20 granted are shown as 30.
        ad->Setup(AdRewardSlotId::WinScreenIncreaseReward, won * 2);
        // With no ad to show, the claim button stands alone and moves to the centre. Only the x
        // lasts: BuildMainSequence parks the button at the off-screen height afterwards.
        if (!ad->CanShowAd())
            if (UiButton* claim = _views.ClaimButton.Get())
                if (engine::RectTransform* rect = RectOf(claim)) rect->SetAnchoredPosition({0, 0});
    }

    // A player's first stars, or a win without stars by a player who holds none.
    if (_inventoryDataProvider->GetResourceAmount(ResourceConfigConstants::Stars) == _starReward.Amount && _views.StarTutorialBubbleContainer) {
        // The inventory already contains the win, so equal amounts mean there was nothing before
        // it: holding 3 stars after a reward of 3 leaves 0.
        engine::GameObject* container = _views.StarTutorialBubbleContainer.Get();
        if (engine::GameObject* bubble = GetGameObject().GetEngine().Templates().Instantiate(_views.StarTutorialBubbleTemplate, container)) {
            FrameworkPopupLayout::Stretch(*bubble);
            // Created at no size, so that the bubble step can grow it to full scale after the
            // reveal.
            FrameworkPopupLayout::SetUniformScale(bubble, 0);
            _tutorialBubble = bubble;
        }
    }

    // Comes after the unlock result has been read, because the build looks at _willUnlock to
    // decide whether the rate-us step goes in.
    BuildMainSequence();

    if (engine::GameObject* marker = _views.HomeButtonNewGamesText.Get())
        marker->SetActive(_levelProgressionDataProvider->HasNewlyUnlockedMinigames());
    co_return;
}

void WinMinigamePopup::OnOpenFinished() {
    // The sequence is handed over together with a token tied to the popup's object, so destroying
    // the object cancels the run. Nothing awaits the task.
    PlayMain(engine::Ref<WinMinigamePopup>(this), _mainSequence, GetGameObject().GetCancellationTokenOnDestroy()).Forget();
}

// Takes the sequence by value: the coroutine holds its own share, so the object outlives
// OnViewDestroyed clearing _mainSequence while a step is still unwinding. Only cancellation is
// swallowed; another exception leaves through the task.
engine::Task<void> WinMinigamePopup::PlayMain(engine::Ref<WinMinigamePopup> self, std::shared_ptr<StepSequence> sequence,
                                              engine::CancellationToken ct) {
    if (!sequence || !self) co_return;
    try {
        engine::Task<void> played = sequence->Play(ct);
        co_await played;
    } catch (const engine::OperationCanceledException&) {
        // Closed or destroyed on the way: nothing more to show.
    }
}

// Wraps a part so that its name is marked when the step starts, not when the timeline is built.
// The part runs even if the popup is gone by then, so it has to check its own references.
WinMinigamePopup::Part WinMinigamePopup::Named(const char* name, Part part) {
    engine::Ref<WinMinigamePopup> self(this);
    return [self, name, part = std::move(part)](engine::CancellationToken ct) -> engine::Task<void> {
        if (WinMinigamePopup* popup = self.Get()) popup->Mark(name);
        return part(ct);
    };
}

// The same wrapping for plain callbacks, which take no token and are not awaited.
std::function<void()> WinMinigamePopup::NamedCallback(const char* name, std::function<void()> callback) {
    engine::Ref<WinMinigamePopup> self(this);
    return [self, name, callback = std::move(callback)] {
        if (WinMinigamePopup* popup = self.Get()) popup->Mark(name);
        callback();
    };
}

// Lays out the whole timeline up front, in playing order. What the lambdas capture by value, such
// as the won rewards, the difficulty and the off-screen height, is fixed here, while what they
// read through self is looked up when the step runs. State that the ad can still change, such as
// the gallery rewards, therefore has to be read through self.
void WinMinigamePopup::BuildMainSequence() {
    const Param& p = *Params();
    const Views& v = _views;
    const ResourceCollection won = p.WinCommandResult.Rewards.value_or(ResourceCollection{});
    const LevelDifficulty difficulty = p.WinCommandResult.JustWonLevelDifficulty;
    engine::Ref<WinMinigamePopup> self(this);

    // RevealAsync turns this object on again; until then the logo plays alone.
    SetActive(v.RewardAnimator.Get(), false);
    for (engine::CanvasGroup* caption : {v.LevelCompleteText.Get(), v.LevelCompleteHardText.Get(), v.LevelCompleteSuperHardText.Get()})
        SetActive(caption, false);
    // The next and home buttons wait off screen until PlayChoice moves them in, well after the
    // claim.
    SetAnchoredY(RectOf(v.PlayNextMinigame.Get()), v.ButtonOutOfScreenPos);
    SetAnchoredY(RectOf(v.HomeButton.Get()), v.ButtonOutOfScreenPos);
    // An earlier sequence is given back before a new one is fetched, so preparing twice does not
    // leave the first one behind.
    if (_mainSequence) _mainSequence->Return();
    _mainSequence = StepSequence::Get();
    StepSequence& s = *_mainSequence;

    // 1. The logo.
    s.Append(Named(Steps::Logo, [logo = v.LogoCelebration](engine::CancellationToken ct) {
        // A missing widget counts as a finished step, so the timeline goes on without the logo.
        LogoCelebrationWidget* widget = logo.Get();
        return widget ? widget->PlayLogoAnimation(ct) : engine::Task<void>::CompletedTask();
    }));
    // 2. The reveal, with the captions of the won difficulty.
    s.Append(Named(Steps::Reveal, [animator = v.RewardAnimator](engine::CancellationToken ct) { return RevealAsync(animator, ct); }));
    // The general caption shows for every difficulty, with at most one more beside it: a SuperHard
    // win shows the general and the super hard caption and keeps the hard one hidden.
    s.JoinCallback([self, difficulty] {
        WinMinigamePopup* popup = self.Get();
        if (!popup) return;
        SetActive(popup->_views.LevelCompleteText.Get(), true);
        SetActive(popup->_views.LevelCompleteHardText.Get(), difficulty == LevelDifficulty::Hard);
        SetActive(popup->_views.LevelCompleteSuperHardText.Get(), difficulty == LevelDifficulty::SuperHard);
    });
    // 3. The first-stars bubble.
    s.AppendCallback(NamedCallback(Steps::FirstStarsBubble, [self] {
        WinMinigamePopup* popup = self.Get();
        if (engine::GameObject* bubble = popup ? popup->_tutorialBubble.Get() : nullptr)
            UiTweens::Scale(bubble->GetTransform(), {1, 1, 1}, BubbleSeconds).SetEase(engine::Ease::OutBack);
    }));
    // 4. A hard level first shows the normal reward and counts it up to the won one.
    if (difficulty != LevelDifficulty::Normal) {
        // Only a SuperHard win swaps the particle sprite; a Hard win keeps the one the emitters
        // came with.
        if (difficulty == LevelDifficulty::SuperHard)
            for (engine::UiParticleEmitter* emitter : {v.HardLevelParticleIncreaseStars.Get(), v.HardLevelParticleIncreaseCoins.Get()})
                if (emitter) emitter->Config().sprite = v.SuperHardParticleSprite;
        // The first entry of the level rewards serves as the normal reward. Without a config, or
        // with an empty list, the collection stays empty and the count-up starts from that.
        ResourceCollection normal;
        if (const auto* config = _configService->GetConfigSingleton<MinigameLevelRewardsConfig>())
            if (!config->LevelRewards.empty()) normal = config->LevelRewards.front().Rewards;
        // Replaces the won amounts that PrepareInternal put into the cells. With a normal reward
        // of 10 coins and 30 won, the cell is revealed with 10 and this step takes it to 30.
        if (ResourceDataWidget* coins = v.CoinWidget.Get()) coins->Setup(normal.Get(ResourceConfigConstants::Coins));
        if (ResourceDataWidget* stars = v.StarWidget.Get()) stars->Setup(normal.Get(ResourceConfigConstants::Stars));
        s.Append(Named(Steps::DifficultyBonus, [bonus = v.DifficultyRewardSequence, normal, won](engine::CancellationToken ct) {
            WinPopupRewardMultiplySequenceWidget* widget = bonus.Get();
            return widget ? widget->PlayAdRewardSequenceAsync(normal, won, ct) : engine::Task<void>::CompletedTask();
        }));
    }
    // 5. The daily goals the win counted.
    _countedGoals = CountDailyGoals(p.WinCommandContext, *_dgeDataProvider);
    // Without counted goals the step is left out altogether, and no widget is created.
    if (!_countedGoals.empty())
        s.Join(Named(Steps::DailyGoals, [self](engine::CancellationToken ct) { return SpawnDailyGoals(self, ct); }));
    // 6. The claim and ad buttons, after the rate-us prompt when it may show.
    const float out = v.ButtonOutOfScreenPos;
    // Kept in a variable because it goes into one of two places below, depending on the rate-us
    // prompt.
    Part claimIn = [claim = RectRef(v.ClaimButton.Get())](engine::CancellationToken ct) {
        return PopupTweenTasks::MoveY(claim, ButtonShownY, ButtonSeconds, true, ct);
    };
    // Parked before the popup plays; the claim button keeps the centred x it got when there is no
    // ad.
    SetAnchoredY(RectOf(v.ClaimButton.Get()), out);
    SetAnchoredY(RectOf(v.RewardedAdButton.Get()), out);
    ShowRateUsCommand& rateUs = ShowRateUsCommandExtensions::GetShowRateUsCommand(*_commandService.Get());
    // Without a prompt the claim button comes in alongside the step before it. With one, it is
    // appended behind the prompt, so the player cannot claim while the prompt is open. A win that
    // unlocks a game skips the prompt.
    if (_willUnlock || !rateUs.CanExecute()) {
        s.Join(Named(Steps::Buttons, std::move(claimIn)));
    } else {
        s.Append(Named(Steps::RateUs, [self](engine::CancellationToken ct) { return RateUs(self, ct); }));
        s.Append(Named(Steps::Buttons, std::move(claimIn)));
    }
    // Joined after either branch, so the ad button arrives together with the claim button in both
    // cases.
    s.Join([ad = RectRef(v.RewardedAdButton.Get())](engine::CancellationToken ct) { return PopupTweenTasks::MoveY(ad, ButtonShownY, ButtonSeconds, true, ct); });
    // 7. The claim, by its button or by the ad.
    s.Append(Named(Steps::ClaimWait, [self](engine::CancellationToken ct) { return WaitForClaim(self, ct); }));
    // 8. The fly-in carries the won rewards.
    s.AppendCallback(NamedCallback(Steps::Claimed, [self, won] {
        WinMinigamePopup* popup = self.Get();
        if (!popup) return;
        if (RewardSequenceWidget* rewards = popup->_views.RewardSequence.Get()) {
            rewards->Setup(won);
            // The fly-in uses the win screen's own coin emitter. The callback joined to the fly-in
            // below switches back to the normal one, which the gallery's rewards then use.
            rewards->SetCoinParticles(popup->_views.WinScreenCoinParticles.Get());
        }
        // Shrunk away and then hidden: at no size its label would still leave a dash of ink.
        if (engine::GameObject* bubble = popup->_tutorialBubble.Get())
            UiTweens::Scale(bubble->GetTransform(), {0, 0, 0}, BubbleSeconds)
                .SetEase(engine::Ease::InBack)
                .OnComplete([gone = popup->_tutorialBubble] {
                    // Holds a reference to the bubble alone, so the end of the tween does not
                    // depend on the popup still being there.
                    if (engine::GameObject* shrunk = gone.Get()) shrunk->SetActive(false);
                });
    }));
    // 9. The fly-in, the buttons leaving and the star gallery.
    s.Append(Named(Steps::FlyIn, [rewards = v.RewardSequence](engine::CancellationToken ct) {
        RewardSequenceWidget* widget = rewards.Get();
        return widget ? widget->PlaySequence(ct) : engine::Task<void>::CompletedTask();
    }));
    // The casts bring two different widget types to one base, so that a single list can hold both.
    // The buttons leave to the height they came from.
    for (engine::Component* button : {static_cast<engine::Component*>(v.ClaimButton.Get()), static_cast<engine::Component*>(v.RewardedAdButton.Get())})
        s.Join([rect = RectRef(button), out](engine::CancellationToken ct) { return PopupTweenTasks::MoveY(rect, out, ButtonSeconds, false, ct); });
    s.JoinCallback([self] {
        WinMinigamePopup* popup = self.Get();
        if (RewardSequenceWidget* rewards = popup ? popup->_views.RewardSequence.Get() : nullptr)
            rewards->SetCoinParticles(popup->_views.NormalRewardSequenceCoinParticles.Get());
    });
    // Only the coin cell is shrunk here; the star cell is not touched by this step.
    s.Join([coins = v.CoinWidget](engine::CancellationToken ct) { return ShrinkAway(coins, ct); });
    // Starts with what the gallery paid for the win itself. An ad watched before the claim adds
    // its share later, and the gallery rewards step reads the member when it runs, so it sees the
    // sum.
    _collectedStarGalleryRewards = StarGalleryRewards(p.WinCommandContext);
    // Uses the component already on the object if there is one, so a second build does not add
    // another. OnViewDestroyed finds it the same way to stop it.
    std::shared_ptr<StepSequence> gallery = GetGameObject().GetOrAddComponent<WinStarGallerySequence>()->Build(
        *this, _globalAudio, _hapticsService, [self](const char* step) {
            if (WinMinigamePopup* popup = self.Get()) popup->Mark(step);
        });
    // The lambda shares ownership of the gallery's sequence, which keeps it alive until this step
    // has played.
    s.Join([gallery](engine::CancellationToken ct) { return gallery->Play(ct); });
    // 10. The star gallery's own rewards.
    s.AppendCallback(NamedCallback(Steps::GalleryRewards, [self] {
        WinMinigamePopup* popup = self.Get();
        if (!popup || popup->_collectedStarGalleryRewards.IsEmpty()) return;
        if (RewardSequenceWidget* rewards = popup->_views.RewardSequence.Get()) {
            // Set up again for the gallery's rewards alone, because the counters were last used
            // for the win. The sequence is not awaited, so the choice can come in while these
            // rewards are still flying.
            rewards->Setup(popup->_collectedStarGalleryRewards);
            rewards->PlaySequence().Forget();
        }
    }));
    // 11. The choice.
    s.Append(Named(Steps::Choice, [self](engine::CancellationToken ct) { return PlayChoice(self, ct); }));
}

// Creates the goals widget and lets it show the counted goals. Creation is asynchronous, so the
// popup can disappear in the middle.
engine::Task<void> WinMinigamePopup::SpawnDailyGoals(engine::Ref<WinMinigamePopup> self, engine::CancellationToken ct) {
    WinMinigamePopup* popup = self.Get();
    if (!popup) co_return;
    Prefab<DailyGoalsGoalsProgressWidget> prefab{popup->_views.DailyGoalsTemplate};
    // A copy, moved into the call below, so that the popup's own list stays intact.
    CountedGoals goals = popup->_countedGoals;
    engine::GameObject* container = popup->_views.DailyGoalsContainer.Get();
    engine::Vector3 origin = container ? container->GetTransform().Position() : engine::Vector3{};
    engine::Task<DailyGoalsGoalsProgressWidget*> making =
        DailyGoalsGoalsProgressWidgetExtensions::InstantiateSetupAsync(prefab, *popup->_prefabFactoryService, origin, container, std::move(goals));
    DailyGoalsGoalsProgressWidget* widget = co_await making;
    // A cancellation noticed here throws and ends the step; PlayMain catches it at the end of the
    // chain.
    ct.ThrowIfCancellationRequested();
    // The pointer from before the wait may be stale, so the popup is fetched and tested again
    // before its views are used.
    popup = self.Get();
    if (!popup || !widget) co_return;
    FrameworkPopupLayout::Stretch(widget->GetGameObject());
    RewardSequenceWidget* rewards = popup->_views.RewardSequence.Get();
    if (rewards) rewards->SetCoinParticles(popup->_views.NormalRewardSequenceCoinParticles.Get());
    std::optional<ResourceCollection> won = popup->Params()->WinCommandResult.Rewards;
    engine::Task<void> spawned = widget->SpawnGoals(won);
    co_await spawned;
}

// Shows the rate-us prompt and holds the timeline until its window is closed.
engine::Task<void> WinMinigamePopup::RateUs(engine::Ref<WinMinigamePopup> self, engine::CancellationToken ct) {
    WinMinigamePopup* popup = self.Get();
    CommandService* commands = popup ? popup->_commandService.Get() : nullptr;
    if (!commands) co_return;
    ShowRateUsCommand& rateUs = ShowRateUsCommandExtensions::GetShowRateUsCommand(*commands);
    // Asked a second time because the first check was made at build time and several steps have
    // played since.
    if (!rateUs.CanExecute()) co_return;
    rateUs.Execute();
    // Copied out of the popup, so that the predicate polled during the wait does not reach into a
    // popup that may be gone.
    IUiManagerService* screens = popup->_uiManagerService;
    screens->OpenScreen(ScreenIds::RateUsPopUp, std::make_shared<RateUsPopUpPresenter>(*popup->_context));
    try {
        std::function<bool()> dismissed = [screens] { return !screens->IsWindowOpen(ScreenIds::RateUsPopUp); };
        co_await engine::WaitUntil(dismissed, ct);
    } catch (const engine::OperationCanceledException&) {
        // A cancelled wait ends this step quietly instead of passing the exception on.
        co_return;
    }
}

// Halts the timeline until CompleteClaim sets the result or the token cancels. The claim button is
// already in place before this step, and an early tap is not lost: the result is stored, so the
// wait then finishes at once.
engine::Task<void> WinMinigamePopup::WaitForClaim(engine::Ref<WinMinigamePopup> self, engine::CancellationToken ct) {
    WinMinigamePopup* popup = self.Get();
    if (!popup) co_return;
    engine::Task<void> claimed = engine::WithCancellation(popup->_claimWait.GetTask(), ct);
    co_await claimed;
}

void WinMinigamePopup::OnClaimClicked() { CompleteClaim(); }

// The one place that releases the claim, reached from the button and from the end of the ad's
// animation. The flag makes a second call do nothing, so a tap and a finished ad together still
// count as one claim.
void WinMinigamePopup::CompleteClaim() {
    if (_isClaimed) return;
    _isClaimed = true;
    _claimWait.TrySetResult();
}

// Builds the last step only when it is reached, not along with the main timeline, because an ad
// watched before the claim can still turn _willUnlock on. It runs as a sequence of its own inside
// the main one.
engine::Task<void> WinMinigamePopup::PlayChoice(engine::Ref<WinMinigamePopup> self, engine::CancellationToken ct) {
    WinMinigamePopup* popup = self.Get();
    if (!popup) co_return;
    std::shared_ptr<StepSequence> choice = StepSequence::Get();
    // Both are needed: the decision widget has to be given a concrete game. If either is missing,
    // the player gets the ordinary home and next buttons.
    if (popup->_willUnlock && popup->_unlockingMinigame) {
        choice->AppendInterval(DecisionDelaySeconds);
        choice->Append(popup->Named(Steps::UnlockDecision, [self](engine::CancellationToken token) { return ShowUnlockDecision(self, token); }));
        // Both choices start a level, which costs a life: home stays a way out, under the choice.
        engine::Ref<engine::RectTransform> home = RectRef(popup->_views.HomeButton.Get());
        // Centred, because in this branch the next button stays off screen. The height is kept, so
        // the button still rises from its parked place.
        if (engine::RectTransform* rect = home.Get()) rect->SetAnchoredPosition({0, rect->AnchoredPosition().y});
        choice->Join([home](engine::CancellationToken token) { return PopupTweenTasks::MoveY(home, ButtonShownY, ButtonSeconds, true, token); });
    } else {
        const Views& v = popup->_views;
        choice->Append(popup->Named(Steps::ContinueButtons, [home = RectRef(v.HomeButton.Get())](engine::CancellationToken token) {
            return PopupTweenTasks::MoveY(home, ButtonShownY, ButtonSeconds, true, token);
        }));
        // Moves together with home, and its appear animation starts at the same time rather than
        // after the move.
        choice->Join([next = RectRef(v.PlayNextMinigame.Get())](engine::CancellationToken token) {
            return PopupTweenTasks::MoveY(next, ButtonShownY, ButtonSeconds, true, token);
        });
        choice->JoinCallback([next = v.PlayNextMinigame] {
            if (PlayMinigameLevelButtonWidget* button = next.Get()) button->PlayAppearAnimation();
        });
    }
    engine::Task<void> played = choice->Play(ct);
    co_await played;
    choice->Return();
}

// Creates the widget with the two ways on: staying with the game just won leads to
// OnPlayNextClicked, the new game to OnTryNewClicked. Both callbacks go through the reference, so
// a tap after the popup has gone does nothing.
engine::Task<void> WinMinigamePopup::ShowUnlockDecision(engine::Ref<WinMinigamePopup> self, engine::CancellationToken ct) {
    WinMinigamePopup* popup = self.Get();
    if (!popup || !popup->_unlockingMinigame) co_return;
    Prefab<MinigameUnlockDecisionWidget> prefab{popup->_views.UnlockDecisionTemplate};
    engine::Task<MinigameUnlockDecisionWidget*> making = MinigameUnlockDecisionWidgetExtensions::InstantiateSetupAsync(
        prefab, *popup->_prefabFactoryService, engine::Vector3::Zero(), popup->_views.UnlockDecisionContainer.Get(),
        popup->Params()->WinCommandResult.JustWonMiniGame,
        [self] {
            if (WinMinigamePopup* owner = self.Get()) owner->OnPlayNextClicked();
        },
        *popup->_unlockingMinigame,
        [self] {
            if (WinMinigamePopup* owner = self.Get()) owner->OnTryNewClicked();
        });
    MinigameUnlockDecisionWidget* widget = co_await making;
    ct.ThrowIfCancellationRequested();
    // Checked after the wait, since the popup may have been destroyed while the widget was being
    // created.
    if (!widget || !self) co_return;
    FrameworkPopupLayout::Stretch(widget->GetGameObject());
    // The choice takes the middle of the screen: the claimed rewards and the gallery they climbed
    // make way rather than show round its edges.
    const Views& views = self.Get()->_views;
    SetActive(views.RewardAnimator.Get(), false);
    SetActive(views.TubeScrollViewRt.Get(), false);
    widget->Play();
}

// Takes in the ad's reward before the claim: it extends the unlock state and the gallery rewards,
// works out the new total and starts the animation that ends in the claim.
void WinMinigamePopup::OnRewardGranted(const GrantAdRewardSlotCommand::Result& granted, const CommandContext& chain) {
    // This can only switch the unlock on. A win that already unlocks stays that way even if the
    // ad's chain reports nothing about it.
    for (const auto& result : chain.DescendentResults)
        if (const auto* unlock = dynamic_cast<const AdvanceUnlockSequenceCommand::Result*>(result.get());
            unlock && unlock->Status.WillUnlockNextMinigame)
            _willUnlock = true;
    _collectedStarGalleryRewards.Add(StarGalleryRewards(chain));
    const ResourceCollection won = Params()->WinCommandResult.Rewards.value_or(ResourceCollection{});
    // The grant comes on top of the win and does not replace it: 5 stars won and 10 granted make
    // 15, which also becomes the star reward.
    const ResourceCollection final = won + granted.Status.Entry.Rewards;
    _starReward = final.Get(ResourceConfigConstants::Stars);
    // The counters are set up with the whole total before the animation starts.
    if (RewardSequenceWidget* rewards = _views.RewardSequence.Get()) rewards->Setup(final);
    Mark(Steps::AdDoubling);
    PlayAdDoubling(engine::Ref<WinMinigamePopup>(this), won, final).Forget();
}

// Sends both buttons off screen while the amounts count from the won to the final rewards, then
// releases the claim. With the buttons leaving, the main timeline takes over without another tap.
engine::Task<void> WinMinigamePopup::PlayAdDoubling(engine::Ref<WinMinigamePopup> self, ResourceCollection won, ResourceCollection final) {
    WinMinigamePopup* popup = self.Get();
    if (!popup) co_return;
    const Views& v = popup->_views;
    const float out = v.ButtonOutOfScreenPos;
    std::shared_ptr<StepSequence> doubling = StepSequence::Get();
    for (engine::Component* button : {static_cast<engine::Component*>(v.ClaimButton.Get()), static_cast<engine::Component*>(v.RewardedAdButton.Get())})
        doubling->Join([rect = RectRef(button), out](engine::CancellationToken ct) { return PopupTweenTasks::MoveY(rect, out, ButtonSeconds, false, ct); });
    // Captures both collections by value, since the popup's members may be gone when this part
    // runs.
    doubling->Join([sequence = v.AdRewardSequence, won, final](engine::CancellationToken ct) {
        WinPopupRewardMultiplySequenceWidget* widget = sequence.Get();
        return widget ? widget->PlayAdRewardSequenceAsync(won, final, ct) : engine::Task<void>::CompletedTask();
    });
    if (popup->_globalAudio) popup->_globalAudio->PlayDoublingRewardsSfx();
    // Played without a token, so closing the popup does not cancel it here. That is why the owner
    // is looked up again before the claim is completed.
    engine::Task<void> played = doubling->Play();
    co_await played;
    doubling->Return();
    if (WinMinigamePopup* owner = self.Get()) owner->CompleteClaim();
}

// Drops the preloaded state of the game being unlocked and preloads the main state instead.
// Playing on and going home both need this, because neither enters the new game; OnTryNewClicked
// does not call it, as it is heading for that very state. With no game being unlocked it does
// nothing.
void WinMinigamePopup::ReleasePreloadedUnlockState() {
    if (!_unlockingMinigame) return;
    CommandExtensions::StartCommand(std::make_shared<UnloadPreloadedStateCommand>(MiniGameTypeExtensions::ToGameStateType(*_unlockingMinigame)));
    CommandExtensions::StartCommand(std::make_shared<PreloadGameStateCommand>(GameStateType::Main));
}

// Reads the currently playing game and its level index at the moment of the call, so the handlers
// report before they start a level or change state. Without a game being unlocked, the progress is
// sent as 0 and 0.
void WinMinigamePopup::Report(const std::string& action) {
    const LevelProgressionDataProvider& levels = *_levelProgressionDataProvider;
    const auto progress = _unlockingMinigame ? levels.GetUnlockProgress(*_unlockingMinigame) : LevelProgressionDataProvider::UnlockProgress{0, 0};
    _analyticsService->TrackLevelResultAction("win", action, levels.GetLevelIndex(levels.CurrentlyPlayingMinigame()), _unlockingMinigame,
                                              progress.first, progress.second, levels.UnlockedSequenceLastLevelWin());
}

void WinMinigamePopup::OnPlayNextClicked() {
    // Shared by the next, home and new game handlers: the first one to act wins, and a second tap
    // during closing is ignored.
    if (_actionTaken) return;
    _actionTaken = true;
    ReleasePreloadedUnlockState();
    Report("nextLevel");
    const Param& p = *Params();
    GameManagerBase* manager = p.GameManager.Get();
    // The game manager's scene context is preferred; the popup's own context stands in when the
    // manager is missing or has none.
    ContextBase* context = manager && manager->SceneContext() ? manager->SceneContext() : _context;
    // Read from the parameters before Close, so the command below works from locals and not from a
    // popup that is closing.
    GameMenuScreenPresenter* hud = p.GameMenuScreenPresenter;
    Close(VoidType{}, true).Forget();
    // Without a manager there is no level to load into, and the popup just closes.
    if (manager && context) CommandExtensions::StartCommand(CommandBase::Create<LoadNextLevelDirectlyCommand>(*context, *manager, hud));
}

void WinMinigamePopup::OnHomeClicked() {
    if (_actionTaken) return;
    _actionTaken = true;
    // Reported first, while the level that was won is still the current one; only then are states
    // released and changed.
    Report("home");
    ReleasePreloadedUnlockState();
    Close(VoidType{}, true).Forget();
    CommandExtensions::StartCommand(std::make_shared<ChangeGameStateCommand>(GameStateType::Main));
}

// The start is asked first: without lives the lives popup opens over this one, which stays for
// another choice; any other refusal goes home rather than leaving the player on a closed popup.
void WinMinigamePopup::OnTryNewClicked() {
    // The flag is only tested here and set once the start is allowed. If the lives popup opens
    // instead, home and the other choice still work.
    if (_actionTaken || !_unlockingMinigame || !_context || !_commandService.Get()) return;
    LevelStartOrLives::Request request;
    request.Game = *_unlockingMinigame;
    request.LivesSource = LivesCenterPopUpCommand::Source::WinScreen;
    const LevelStartOrLives::Answer answer = LevelStartOrLives::Run(*_context, request, [this](StartMinigameCommand& start) {
        _actionTaken = true;
        // Sent before the start runs, which may change the currently playing game that the report
        // reads.
        Report("newMode");
        Close(VoidType{}, false).Forget();
        // Copied to a local because the popup is closing, and the result callback captures this
        // pointer instead of the popup.
        IGameStateService* gameStates = _gameStateService;
        start.Execute([gameStates](const StartMinigameCommand::Result& result, const CommandContext&) {
            const auto& entry = result.Status.LevelSequenceEntry;
            // A start that yields no level entry or no level data changes no state.
            if (!entry || !entry->LevelData) return;
            gameStates->ChangeState(MiniGameTypeExtensions::ToGameStateType(entry->LevelData->Minigame())).Forget();
        });
    });
    // Only a plain refusal goes home. It can, because the start callback has not set _actionTaken
    // in that case, so OnHomeClicked does not turn it away.
    if (answer == LevelStartOrLives::Answer::Refused) OnHomeClicked();
}

// Undoes what Init and the timeline set up: connections are dropped first, so that no event
// reaches the popup during teardown, then the gallery and the timeline are stopped.
void WinMinigamePopup::OnViewDestroyed() {
    VTPopup::OnViewDestroyed();
    _playNextClicked = {};
    _rewardGranted = {};
    if (auto* gallery = GetGameObject().GetComponent<WinStarGallerySequence>()) gallery->Stop();
    _revealEvent = {};
    // The doubling offer that was not watched goes with the popup.
    if (CommandService* commands = _commandService.Get()) {
        DismissAdRewardSlotCommand& dismiss =
            DismissAdRewardSlotCommandExtensions::GetDismissAdRewardSlotCommand(*commands, AdRewardSlotId::WinScreenIncreaseReward);
        // Skipped when the slot has nothing left to dismiss.
        if (dismiss.CanExecute()) dismiss.Execute();
    }
    // Ends a WaitForClaim still pending as cancelled, which PlayMain swallows. After a claim it
    // has no effect, because the result is already set.
    _claimWait.TrySetCanceled();
    // Gives the sequence back and then clears the member, so that it is not returned a second
    // time. PlayMain still holds its own share if it has not finished.
    if (_mainSequence) _mainSequence->Return();
    _mainSequence = nullptr;
}

}  // namespace parlor
