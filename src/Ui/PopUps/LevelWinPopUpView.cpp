/*
 * Runs the win pop-up from its resting state to its last button. Configure sets everything one
 * star behind the result; when the show animation ends, the logo plays over the hidden panel, and
 * then BuildMainSequence starts the goals and the timed sequence. The sequence calls back for the
 * daily goals and stops at the gift slot until ResumeAfterGiftSlot. The asynchronous steps are
 * static and take a reference to the view, which they look up again after a wait because the
 * pop-up may have gone meanwhile. Hiding stops the glow sound and ends both timelines.
 */
#include "Ui/PopUps/LevelWinPopUpView.h"

#include <exception>
#include <tuple>
#include <utility>

#include "Contexts/ContextBase.h"
#include "Game/Modules/DailyGoalsEvent/DGEBucketType.h"
#include "Game/Modules/DailyGoalsEvent/DGEDataProvider.h"
#include "Game/Modules/DailyGoalsEvent/DGEGoalConfig.h"
#include "Ui/Components/DailyGoals/DailyGoalsEntryWidget.h"
#include "Ui/Components/DailyGoals/DailyGoalsEntryWidgetExtensions.h"
#include "Game/Modules/Inventory/ResourceCollection.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Services/AssetReference/AssetReferencesExtensions.h"
#include "Services/AudioService/IGlobalAudio.h"
#include "Services/AudioService/MetaWrqGameScreenAudioService.h"
#include "Services/AudioService/PooledEmitter.h"
#include "Services/HapticsService/IHapticsService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Components/Inventory/RewardSequenceWidget.h"
#include "Ui/Components/PlayMinigame/MinigameUnlockDecisionWidget.h"
#include "Ui/Components/PlayMinigame/MinigameUnlockDecisionWidgetExtensions.h"
#include "Ui/Components/PlayMinigame/PlayMinigameLevelButtonWidget.h"
#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/LevelWinPopUpParts.h"
#include "Ui/PopUps/LevelWinPopUpSequence.h"
#include "Ui/Screens/LevelWin/LogoCelebrationWidget.h"
#include "Ui/Screens/ScreenIds.h"
#include "Utilities/CountText.h"
#include "Utilities/UiTweens.h"
#include "engine/anim/Animator.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticleEmitter.h"

namespace parlor {

// The strings must match the triggers given to the animators in the pop-up's template.
const int LevelWinPopUpView::Unlock = engine::Animator::StringToHash("Unlock");
const int LevelWinPopUpView::Hidden = engine::Animator::StringToHash("Hidden");
const int LevelWinPopUpView::TickCheckbox = engine::Animator::StringToHash("TickCheckbox");
const int LevelWinPopUpView::ShowUnlock = engine::Animator::StringToHash("ShowUnlock");

// 1 gives "Earn 1 more star" and 3 gives "Earn 3 more stars".
std::string LevelWinPopUpView::StarsToUnlockLine(std::int32_t starsLeft) {
    return "Earn " + std::to_string(starsLeft) + " more " + (starsLeft < 2 ? "star" : "stars");
}

void LevelWinPopUpView::SetViews(Views views) { _views = std::move(views); }

std::string LevelWinPopUpView::ScreenId() const { return ScreenIds::LevelWinPopUp; }

void LevelWinPopUpView::ResolveServices(ContextBase& context) {
    UiScreen::ResolveServices(context);
    // Audio and haptics are optional: they may be null here and are tested before use. The prefab
    // factory and the level progression are fetched with GetService as required services.
    _globalAudio = context.TryGetService<IGlobalAudio>();
    _metaWrqGameScreenAudioService = context.TryGetService<MetaWrqGameScreenAudioService>();
    _prefabFactoryService = &context.GetService<IPrefabFactoryService>();
    _levelProgressionDataProvider = &context.GetService<LevelProgressionDataProvider>();
    _hapticsService = context.TryGetService<IHapticsService>();
}

// Puts each part in the state it has before the star grows. The views must be set first, and the
// services resolved, or the unlock target's name and pictures are left out. The star count already
// includes the star just won, so the slider and its text start from one less and the sequence adds
// it visibly.
void LevelWinPopUpView::Configure(std::optional<MiniGameType> unlockedMiniGame, std::int32_t neededStars, std::int32_t gainedStars,
                                  bool hasNewGamesOnHomeScreen, bool isEndOfContent, std::int32_t endOfContentStars,
                                  bool isFirstStartGranted, bool isFirstGameUnlock, LevelWinGoalList goalDict,
                                  const LevelSequenceEntry& sequenceEntry, std::int32_t /*levelIndex*/) {
    const Views& v = _views;
    // Hidden here rather than in the template: a widget that never woke would miss its clean-up.
    LevelWinPopUpParts::SetActive(v.LivesCounter, false);
    if (v.NextBtn) v.NextBtn->Setup(sequenceEntry.MiniGameType);
    LevelWinPopUpParts::SetActive(v.NewGameButtonBubble, hasNewGamesOnHomeScreen);

    LevelWinPopUpParts::SetActive(v.UnlockNewGameHintText, !isEndOfContent);
    LevelWinPopUpParts::SetActive(v.StarsToUnlockText, !isEndOfContent);
    LevelWinPopUpParts::SetActive(v.UnlockGamePreviewImage, !isEndOfContent);

    if (engine::CanvasGroup* box = v.FirstStarGrantedTutorialBox) {
        box->GetGameObject().SetActive(isFirstStartGranted);
        // Hidden by both alpha and scale; the sequence raises both for a first star, and the box
        // stays switched off otherwise.
        box->SetAlpha(0);
        LevelWinPopUpParts::SetScale(box, 0);
    }
    LevelWinPopUpParts::SetActive(v.NextButtonTutorialHand, false);
    LevelWinPopUpParts::SetActive(v.ClickUnlockedGameTutorialHand, false);
    _playingMinigameType = sequenceEntry.MiniGameType;

    LevelWinPopUpParts::SetText(v.StarsToUnlockText, StarsToUnlockLine(neededStars - gainedStars));

    if (v.UnlockGameAnimator) v.UnlockGameAnimator->SetTrigger(Hidden);
    // BuildMainSequence builds nothing until these are stored. The goal list is moved in, so the
    // argument must not be read after this point.
    _params = Param{neededStars, gainedStars, isEndOfContent, endOfContentStars, isFirstStartGranted, isFirstGameUnlock,
                    std::move(goalDict)};

    if (engine::Slider* slider = v.UnlockGameSlider) {
        if (isEndOfContent) {
            // With no target left the bar is simply shown full at 1 of 1, and the sequence does
            // not move it. Only the number advances: for 12 stars it starts at 11.
            slider->SetMaxValue(1);
            slider->SetValueWithoutNotify(1);
            LevelWinPopUpParts::SetText(v.UnlockGameSliderText, std::to_string(endOfContentStars - 1));
        } else {
            // With 3 stars gained of 5 needed, the maximum is 5 and the bar starts at 2; the
            // sequence later brings it to 3.
            slider->SetMaxValue(static_cast<float>(neededStars));
            slider->SetValueWithoutNotify(static_cast<float>(gainedStars - 1));
            LevelWinPopUpParts::SetText(v.UnlockGameSliderText, CountText::OutOf(gainedStars - 1, neededStars));
        }
    }
    LevelWinPopUpParts::SetActive(v.UnlockGameSliderBubbleText, !isEndOfContent && !unlockedMiniGame);

    LevelWinPopUpParts::SetScale(v.UnlockGameImage, 0);
    if (engine::RectTransform* star = v.StarRewardMoveTransform) {
        // The star starts at the panel's middle with no size, so a view that is configured again
        // does not keep the place where the last flight ended.
        LevelWinPopUpParts::SetScale(star, 0);
        star->SetAnchoredPosition({0, 0});
    }
    LevelWinPopUpParts::SetScale(v.StarsToUnlockText, 0);
    LevelWinPopUpParts::SetActive(v.UnlockedTitleText, false);

    // In these cases the buttons wait at zero size until the sequence grows them or offers the
    // choice. Otherwise they keep their scale and can be tapped while the star is still flying.
    if (unlockedMiniGame || isFirstStartGranted) {
        LevelWinPopUpParts::SetScale(v.NewGameButtonBubble, 0);
        LevelWinPopUpParts::SetScale(v.HomeBtn, 0);
        LevelWinPopUpParts::SetScale(v.NextBtn, 0);
    }
    // The tutorial cases leave a single way on: the next button takes the centre box's place and
    // size, and home is switched off altogether, so a later scale tween cannot bring it back.
    if (isFirstStartGranted || isFirstGameUnlock) {
        if (v.NextBtn && v.NextBtnCenterLayout)
            if (engine::RectTransform* next = v.NextBtn->GetGameObject().EnsureRectTransform()) {
                next->SetAnchoredPosition(v.NextBtnCenterLayout->AnchoredPosition());
                next->SetSizeDelta(v.NextBtnCenterLayout->SizeDelta());
            }
        LevelWinPopUpParts::SetActive(v.HomeBtn, false);
    }

    if (unlockedMiniGame && _levelProgressionDataProvider) {
        for (MinigameConfig* config : _levelProgressionDataProvider->GetMinigameConfigs()) {
            // Configs may be null or belong to other games. If none matches, _unlockedMinigameType
            // is not set here, and without it no choice widget is made.
            if (!config || config->MiniGameType != *unlockedMiniGame) continue;
            _unlockedMinigameType = config->MiniGameType;
            LevelWinPopUpParts::SetText(v.SliderUnlockHintText, UnlockingPrefix + config->Name);
            // The pictures load on their own without being awaited, so a slow load does not hold
            // up the pop-up.
            if (v.UnlockGamePreviewImage)
                AssetReferencesExtensions::LoadIntoImage(config->GameSpriteSmallRef, v.UnlockGamePreviewImage).Forget();
            if (v.UnlockGameImage) AssetReferencesExtensions::LoadIntoImage(config->GameSpriteRef, v.UnlockGameImage).Forget();
            break;
        }
    }
    // Runs after the search so that at the end of content this text replaces the line written for
    // a matching game.
    if (isEndOfContent) LevelWinPopUpParts::SetText(v.SliderUnlockHintText, EndOfContentText);
}

void LevelWinPopUpView::OnShowEnd() {
    UiScreen::OnShowEnd();
    ShowEndAsync(engine::Ref<LevelWinPopUpView>(this)).Forget();
}

engine::Task<void> LevelWinPopUpView::ShowEndAsync(engine::Ref<LevelWinPopUpView> self) {
    LevelWinPopUpView* view = self.Get();
    if (!view) co_return;
    // The panel is hidden for the length of the logo; BuildMainSequence switches it on again.
    LevelWinPopUpParts::SetActive(view->_views.MainPopupWindow, false);
    LevelWinPopUpParts::SetActive(view->_views.LogoCelebration, true);
    // The counterpart is in OnDestroy, which raises the volume again, so the music stays lowered
    // for as long as the pop-up exists.
    if (view->_globalAudio) view->_globalAudio->DuckBackgroundMusicVolume();
    // Started before the logo so that the widget has the logo's time and most of the sequence to
    // load. The sequence does not wait for it: it uses whatever _decisionWidget holds when the
    // choice is due.
    if (view->_params && view->_params->UnlockedGame()) view->_loadDecisionWidgetTask = LoadDecisionWidgetAsync(self);
    if (LogoCelebrationWidget* logo = view->_views.LogoCelebration) {
        engine::Task<void> logoPlayed = logo->PlayLogoAnimation();
        co_await logoPlayed;
    }
    // Without a logo widget there is no wait, and the sequence is built at once.
    view = self.Get();
    if (view) view->BuildMainSequence();
}

engine::Task<void> LevelWinPopUpView::LoadDecisionWidgetAsync(engine::Ref<LevelWinPopUpView> self) {
    LevelWinPopUpView* view = self.Get();
    // Leaving early keeps _decisionWidget as it was; if it is empty, the sequence grows the next
    // and home buttons instead of the choice.
    if (!view || !view->_prefabFactoryService || !view->_views.UnlockDecisionParent || !view->_unlockedMinigameType) co_return;
    engine::Task<MinigameUnlockDecisionWidget*> making = MinigameUnlockDecisionWidgetExtensions::InstantiateSetupAsync(
        view->_views.UnlockDecisionWidgetPrefab, *view->_prefabFactoryService, engine::Vector3::Zero(),
        view->_views.UnlockDecisionParent, view->_playingMinigameType,
        [self] {
            // Keeping on with the current game raises the same signal as the ordinary next button,
            // so a listener needs no separate case for the choice.
            if (LevelWinPopUpView* owner = self.Get()) owner->OnNextBtnClicked.Emit();
        },
        *view->_unlockedMinigameType,
        [self] {
            if (LevelWinPopUpView* owner = self.Get()) owner->OnUnlockGameBtnClicked.Emit();
        });
    MinigameUnlockDecisionWidget* widget = nullptr;
    try {
        widget = co_await making;
    } catch (const std::exception& error) {
        // A failed load is logged and ends here, so the win flow goes on with the ordinary
        // buttons.
        engine::Console::LogError(std::string("[LevelWinPopUpView] The unlock choice failed: ") + error.what());
        co_return;
    }
    view = self.Get();
    if (!view || !widget) co_return;
    if (engine::RectTransform* rect = widget->GetGameObject().EnsureRectTransform()) {
        // Anchors at the parent's opposite corners with zero offsets make the widget fill the
        // decision box, whatever size its own template has.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
    // Stored last, so the sequence cannot play a widget that has not been laid out yet.
    view->_decisionWidget = widget;
}

void LevelWinPopUpView::BuildMainSequence() {
    if (!_params) return;
    const Views& v = _views;
    // Ends any earlier run first, so a second call does not leave two sets of tweens working on
    // the same star and slider.
    KillSequences();
    _haveGoalRewardsPlayed = false;
    _areDailyGoalsPlaying = false;

    // 1. The goals fade in when the daily-goals part plays; their entries are made meanwhile.
    SpawnDailyGoalsAsync(engine::Ref<LevelWinPopUpView>(this)).Forget();
    LevelWinPopUpParts::SetActive(v.MainPopupWindow, true);

    // Build comes before the slider is scaled to zero because it reads the world position of the
    // star's target, a child of the slider. At zero scale that point would fall on the slider's
    // centre, and the star would fly there instead of to the icon.
    std::tie(_sequence, _afterGiftSequence) = LevelWinPopUpSequence::Build(*this);
    // 16. The slider grows in step 2.
    LevelWinPopUpParts::SetScale(v.UnlockGameSlider, 0);
}

void LevelWinPopUpView::ResumeAfterGiftSlot(bool showLivesWidget) {
    // The lives counter is asked for before the waiting test, so it shows even when the sequence
    // is not at the slot.
    if (showLivesWidget && _views.RewardSequence) _views.RewardSequence->ShowLivesWidget();
    if (!_isWaitingAtGiftSlot) return;
    // Cleared before playing, so a second call does not resume the timeline again.
    _isWaitingAtGiftSlot = false;
    if (_afterGiftSequence.IsActive()) _afterGiftSequence.Play();
}

// The second timeline is active even while paused, so the wait at the gift slot counts as running.
bool LevelWinPopUpView::IsSequenceRunning() const { return _sequence.IsActive() || _afterGiftSequence.IsActive(); }

engine::Task<void> LevelWinPopUpView::SpawnDailyGoalsAsync(engine::Ref<LevelWinPopUpView> self) {
    LevelWinPopUpView* view = self.Get();
    if (!view || !view->_params) co_return;
    if (engine::CanvasGroup* group = view->_views.DailyGoalsCanvasGroup) group->SetAlpha(0);
    // A copy, because the loops below go on across waits during which the view and its parameters
    // may disappear.
    const LevelWinGoalList goals = view->_params->GoalDict;
    ResourceCollection rewards;
    if (auto* dge = ServiceLocator::Global().TryGet<DGEDataProvider>())
        for (const LevelWinGoalEntry& entry : goals) {
            // Only finished goals pay out: of two goals with one complete, just that one's reward
            // is added to the sequence.
            if (!entry.Goal.IsComplete()) continue;
            const DGEGoalConfig& config = dge->GetGoalConfig(entry.Goal);
            rewards.Add(config.Reward);
        }
    if (RewardSequenceWidget* widget = view->_views.RewardSequence) widget->Setup(rewards);
    std::vector<engine::Task<void>> entries;
    // The index travels with the entry because the entries may finish loading in any order and
    // still have to stand in the order of the list.
    for (std::size_t i = 0; i < goals.size(); ++i) entries.push_back(SpawnEntryAsync(self, goals[i], i));
    for (engine::Task<void>& entry : entries) co_await entry;
}

// The entry is taken by value so that the coroutine owns it across its waits.
engine::Task<void> LevelWinPopUpView::SpawnEntryAsync(engine::Ref<LevelWinPopUpView> self, LevelWinGoalEntry entry, std::size_t index) {
    LevelWinPopUpView* view = self.Get();
    if (!view || !view->_prefabFactoryService || !view->_views.DailyGoalsAnchor) co_return;
    bool isUnique = false;
    // Without the goals' data provider the plain entry prefab is used.
    if (auto* dge = ServiceLocator::Global().TryGet<DGEDataProvider>())
        isUnique = dge->GetGoalConfig(entry.Goal).BucketType == DGEBucketType::Unique;
    Prefab<DailyGoalsEntryWidget> prefab =
        isUnique ? view->_views.DailyGoalsUniqueGoalEntryWidgetPrefab : view->_views.DailyGoalsEntryWidgetPrefab;
    engine::GameObject* anchor = view->_views.DailyGoalsAnchor;
    engine::GameObject* made = nullptr;
    try {
        engine::Task<DailyGoalsEntryWidget*> making = DailyGoalsEntryWidgetExtensions::InstantiateSetupAsync(
            prefab, *view->_prefabFactoryService, anchor->GetTransform().Position(), anchor, entry.Goal, entry.Steps, false, true);
        DailyGoalsEntryWidget* goalEntry = co_await making;
        if (goalEntry) made = &goalEntry->GetGameObject();
    } catch (const std::exception& error) {
        engine::Console::LogError(std::string("[LevelWinPopUpView] A daily-goal entry failed: ") + error.what());
        co_return;
    }
    view = self.Get();
    if (!view || !made) co_return;
    // Puts the entry at its goal's place in the list, not at the place given by its loading time.
    made->SetSiblingIndex(static_cast<int>(index));
    if (engine::RectTransform* rect = made->EnsureRectTransform()) {
        const float width = rect->SizeDelta().x + 20;
        const float count = static_cast<float>(view->_params ? view->_params->GoalDict.size() : 1);
        // Centres the row around the anchor with a gap of 20 between entries. For three entries
        // 280 wide the step is 300 and they stand at -300, 0 and 300; for two, at -150 and 150.
        rect->SetAnchoredPosition({(static_cast<float>(index) - (count - 1) / 2) * width, 0});
    }
    co_await engine::DelayFrames(2);
    view = self.Get();
    if (!view) co_return;
    engine::Ref<engine::GameObject> ref(made);
    // Added only after the two-frame wait. An entry that is in the list when PlayDailyGoals runs
    // is animated there; a later one is animated by the test below, so neither is missed nor
    // started twice.
    view->_goalEntries.push_back(ref);
    // An entry made after the goals started playing animates at once.
    if (view->_areDailyGoalsPlaying) view->AnimateEntry(*made);
}

void LevelWinPopUpView::PlayDailyGoals() {
    // Set first, so that entries finishing from now on know they have to animate themselves.
    _areDailyGoalsPlaying = true;
    if (engine::ScrollRect* scroll = _views.DailyGoalsScrollView) scroll->SetNormalizedPosition(0, 0);
    if (engine::CanvasGroup* group = _views.DailyGoalsCanvasGroup) UiTweens::Fade(*group, 1, 0.3f);
    for (const engine::Ref<engine::GameObject>& entry : _goalEntries)
        if (engine::GameObject* object = entry.Get()) AnimateEntry(*object);
    if (!_goalEntries.empty()) PlayGoalRewardsAsync(engine::Ref<LevelWinPopUpView>(this)).Forget();
}

void LevelWinPopUpView::AnimateEntry(engine::GameObject& entry) {
    if (auto* goalEntry = entry.GetComponent<DailyGoalsEntryWidget>()) goalEntry->AnimateProgress();
}

// The completed goals' rewards fly once, a second after the entries have started.
engine::Task<void> LevelWinPopUpView::PlayGoalRewardsAsync(engine::Ref<LevelWinPopUpView> self) {
    LevelWinPopUpView* view = self.Get();
    if (!view || view->_haveGoalRewardsPlayed) co_return;
    // Set before the delay, so another call during that second does not start the rewards again.
    // BuildMainSequence resets it.
    view->_haveGoalRewardsPlayed = true;
    engine::CancellationToken ct = view->GetGameObject().GetCancellationTokenOnDestroy();
    co_await engine::Delay(1, false, ct);
    view = self.Get();
    // Both tests are needed after the wait: the view may be gone, or its object may be on the way
    // out with the token already cancelled.
    if (!view || ct.IsCancellationRequested()) co_return;
    if (RewardSequenceWidget* widget = view->_views.RewardSequence) {
        engine::Task<void> played = widget->PlaySequence(ct);
        co_await played;
    }
}

void LevelWinPopUpView::EnableWellDoneCelebration() {
    if (_metaWrqGameScreenAudioService) _metaWrqGameScreenAudioService->PlayWellDoneCelebrationSfx();
    // The emitter is kept because the glow sound has to be stopped later, by StopGlowSfx or when
    // the window has hidden.
    if (_globalAudio) _glowSfxEmitter = _globalAudio->PlayGlowSfx();
}

void LevelWinPopUpView::StopGlowSfx() {
    if (PooledEmitter* emitter = _glowSfxEmitter.Get()) emitter->Stop();
    // Dropping the handle makes a second stop harmless and keeps it from reaching an emitter this
    // view no longer uses.
    _glowSfxEmitter = nullptr;
}

void LevelWinPopUpView::Subscribe() {
    UiScreen::Subscribe();
    // A listener id of 0 means not subscribed. This test and the connection test below keep a
    // repeated Subscribe from raising two signals for one tap.
    if (UiButton* home = _views.HomeBtn; home && _homeListener == 0)
        _homeListener = home->Subscribe([this] { OnHomeBtnClicked.Emit(); });
    if (PlayMinigameLevelButtonWidget* next = _views.NextBtn; next && !_nextClicked.Connected())
        _nextClicked = next->Clicked.Connect([this](PlayMinigameLevelButtonWidget&) { OnNextBtnClicked.Emit(); });
}

void LevelWinPopUpView::Unsubscribe() {
    if (UiButton* home = _views.HomeBtn; home && _homeListener != 0) home->Unsubscribe(_homeListener);
    // Reset to 0 so that a later Subscribe attaches the home button again.
    _homeListener = 0;
    _nextClicked.Disconnect();
    UiScreen::Unsubscribe();
}

void LevelWinPopUpView::KillSequences() {
    _sequence.Kill();
    _afterGiftSequence.Kill();
    _sequence = {};
    _afterGiftSequence = {};
    // With the flag cleared, a late answer from the gift offer finds nothing to resume.
    _isWaitingAtGiftSlot = false;
}

void LevelWinPopUpView::OnWindowHideCompleted() {
    UiScreen::OnWindowHideCompleted();
    StopGlowSfx();
    // The link ends the timelines only with the object itself; a hidden view may still exist, and
    // its callbacks would go on playing sounds and emitting signals.
    KillSequences();
}

void LevelWinPopUpView::OnDestroy() {
    // Asked for now: at shutdown the services may already be gone.
    if (auto* audio = ServiceLocator::Global().TryGet<IGlobalAudio>()) audio->RaiseBackgroundMusicVolume();
    UiScreen::OnDestroy();
}

}  // namespace parlor
