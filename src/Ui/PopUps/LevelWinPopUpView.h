/*
 * Holds the state and the scene references of a popup that shows the result of a won level. A
 * Views set supplies the objects, Configure prepares them from the numbers of the win, and the
 * animation starts only after the show has ended. The animation is split in two: at the gift slot
 * control goes out through OnGiftSlotReady and comes back through ResumeAfterGiftSlot. Button
 * clicks leave as signals, so what they lead to is decided by the listeners. The Ref-taking tasks
 * run beside the animation and share the view's fields with it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Core/LevelSequenceEntry.h"
#include "Game/Core/MiniGameType.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "Services/UiManagerService/UiScreen.h"
#include "Ui/Screens/ScreenIds.h"
#include "Ui/Screens/LevelWin/LevelWinGoalEntry.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/tween/Sequence.h"

namespace engine {
// These types appear here only behind pointers or as template arguments, so a declaration is
// enough. A member held by value would need the full header, as Prefab and Sequence do.
class Animator;
class AudioClip;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class TemplateRegistry;
class Text;
class UiParticleEmitter;
}  // namespace engine

namespace parlor {

class DailyGoalsEntryWidget;
class IAssetReferenceService;
class IGlobalAudio;
class IHapticsService;
class IPrefabFactoryService;
class LevelProgressionDataProvider;
class LogoCelebrationWidget;
class MetaWrqGameScreenAudioService;
class MinigameUnlockDecisionWidget;
class PlayMinigameLevelButtonWidget;
class PooledEmitter;
class RewardSequenceWidget;
class UiButton;

// The classic win popup's screen: the logo, then its timed sequence (LevelWinPopUpSequence) with
// a pause at its gift slot; the advanced daily goals fade in beside it. Its template is
// LevelWinPopUpTemplates'. Next is "LevelWinPopUp.Primary", home "LevelWinPopUp.Secondary".
class LevelWinPopUpView : public UiScreen {
public:
    static constexpr const char* TemplateKey = "PopUps/LevelWinPopUp";
    static constexpr const char* EndOfContentText = "New Games Coming Soon";
    // Ends in a space so that a game's name can be appended directly.
    static constexpr const char* UnlockingPrefix = "Unlocking: ";
    static constexpr float StarGrowSeconds = 0.5f;
    static std::string NextButtonId() { return std::string(ScreenIds::LevelWinPopUp) + ".Primary"; }
    static std::string HomeButtonId() { return std::string(ScreenIds::LevelWinPopUp) + ".Secondary"; }

    // Animator triggers.
    static const int Unlock;
    static const int Hidden;
    static const int TickCheckbox;
    static const int ShowUnlock;

    struct Param {
        // The unlock test is equality, not "at least": 5 needed and 5 gained counts as unlocked, 5
        // and 4 does not, and neither would 5 and 6. Both default to 0, so an untouched Param
        // already reports an unlock.
        std::int32_t neededStars = 0;
        std::int32_t gainedStars = 0;
        // Overrides the star comparison: when true, UnlockedGame() is false even if both star
        // counts match.
        bool isEndOfContent = false;
        std::int32_t endOfContentStars = 0;
        bool isFirstStartGranted = false;
        bool isFirstGameUnlock = false;
        LevelWinGoalList GoalDict;
        // This win completed the unlock of a mini-game.
        bool UnlockedGame() const { return !isEndOfContent && neededStars == gainedStars; }
    };

    // Set by the object template.
    struct Views {
        // The raw pointers in this struct own nothing and start null, so an element the template
        // leaves out stays null.
        LogoCelebrationWidget* LogoCelebration = nullptr;
        engine::GameObject* MainPopupWindow = nullptr;
        engine::Text* StarsToUnlockText = nullptr;
        UiButton* HomeBtn = nullptr;
        PlayMinigameLevelButtonWidget* NextBtn = nullptr;
        engine::RectTransform* NextBtnCenterLayout = nullptr;
        engine::Image* UnlockGameImage = nullptr;
        engine::Image* UnlockGamePreviewImage = nullptr;
        engine::Animator* ViewAnimator = nullptr;
        engine::Animator* UnlockGameAnimator = nullptr;
        engine::Animator* SliderAnimator = nullptr;
        engine::GameObject* UnlockedTitleText = nullptr;
        engine::RectTransform* StarRewardMoveTransform = nullptr;
        engine::RectTransform* StarRewardMoveTransformTarget = nullptr;
        engine::GameObject* StarRewardArriveParticleBurst = nullptr;
        engine::UiParticleEmitter* StarAppearBurstEffect = nullptr;
        engine::UiParticleEmitter* StarGlowBehindEffect = nullptr;
        engine::Slider* UnlockGameSlider = nullptr;
        engine::GameObject* UnlockGameSliderParticleBoost = nullptr;
        engine::GameObject* UnlockGameImageParticleBoost = nullptr;
        engine::GameObject* UnlockGameSliderBubbleText = nullptr;
        engine::Text* UnlockGameSliderText = nullptr;
        engine::Text* SliderUnlockHintText = nullptr;
        engine::GameObject* UnlockNewGameHintText = nullptr;
        engine::GameObject* NewGameButtonBubble = nullptr;
        engine::CanvasGroup* FirstStarGrantedTutorialBox = nullptr;
        engine::GameObject* NextButtonTutorialHand = nullptr;
        engine::GameObject* ClickUnlockedGameTutorialHand = nullptr;
        engine::GameObject* DailyGoalsAnchor = nullptr;
        engine::CanvasGroup* DailyGoalsCanvasGroup = nullptr;
        engine::ScrollRect* DailyGoalsScrollView = nullptr;
        Prefab<DailyGoalsEntryWidget> DailyGoalsEntryWidgetPrefab;
        Prefab<DailyGoalsEntryWidget> DailyGoalsUniqueGoalEntryWidgetPrefab;
        RewardSequenceWidget* RewardSequence = nullptr;
        // The reward widget's lives counter, shown only for the gift.
        engine::GameObject* LivesCounter = nullptr;
        engine::GameObject* UnlockDecisionParent = nullptr;
        Prefab<MinigameUnlockDecisionWidget> UnlockDecisionWidgetPrefab;
        // The sequence's sounds; none plays without its clip.
        std::shared_ptr<const engine::AudioClip> StarAppearClip;
        // Clips are held by shared_ptr, unlike the scene objects above: each copy of Views keeps
        // them alive.
        std::shared_ptr<const engine::AudioClip> StarTweenArriveClip;
        std::shared_ptr<const engine::AudioClip> NewMinigameUnlockedClip;
    };

    // "Earn {0} more star" or "... stars" for the stars still needed.
    static std::string StarsToUnlockLine(std::int32_t starsLeft);

    // Taken by value, so a caller that is done with its set can move it in instead of copying the
    // clips and prefabs.
    void SetViews(Views views);
    // The const covers the pointers only; the objects they point to can still be changed through
    // the result.
    const Views& GetViews() const { return _views; }

    std::string ScreenId() const override;
    void ResolveServices(ContextBase& context) override;
    // Prepares every element before the window shows.
    void Configure(std::optional<MiniGameType> unlockedMiniGame, std::int32_t neededStars, std::int32_t gainedStars,
                   bool hasNewGamesOnHomeScreen, bool isEndOfContent, std::int32_t endOfContentStars, bool isFirstStartGranted,
                   bool isFirstGameUnlock, LevelWinGoalList goalDict, const LevelSequenceEntry& sequenceEntry,
                   std::int32_t levelIndex);
    // Goes on past the gift slot; with showLivesWidget the lives counter shows first.
    void ResumeAfterGiftSlot(bool showLivesWidget);
    void EnableWellDoneCelebration();
    void StopGlowSfx();
    void Subscribe() override;
    // Has to undo what Subscribe bound, or a later Subscribe would add a second listener and one
    // click would count twice.
    void Unsubscribe() override;

    // Refers to the member itself, so it is valid only as long as the view. Test it for a value
    // before reading it.
    const std::optional<Param>& Params() const { return _params; }
    std::optional<MiniGameType> UnlockedMinigameType() const { return _unlockedMinigameType; }
    // The main sequence is built (the logo has played) and not yet over.
    bool IsSequenceRunning() const;
    bool IsWaitingAtGiftSlot() const { return _isWaitingAtGiftSlot; }
    // The whole sequence has played.
    bool HasSequenceEnded() const { return _hasSequenceEnded; }
    // Null while there is no decision widget, so callers must check it.
    MinigameUnlockDecisionWidget* DecisionWidget() const { return _decisionWidget.Get(); }
    // Counts the stored references, whether or not their objects still exist.
    std::size_t GoalEntryCount() const { return _goalEntries.size(); }

    engine::Signal<> OnHomeBtnClicked;
    engine::Signal<> OnNextBtnClicked;
    engine::Signal<> OnUnlockGameBtnClicked;
    engine::Signal<bool> OnNextButtonAppear;
    // The animation waits after this, so some listener has to answer with ResumeAfterGiftSlot even
    // when there is no gift to show; otherwise the second part does not play.
    engine::Signal<> OnGiftSlotReady;

protected:
    void OnShowEnd() override;
    void OnWindowHideCompleted() override;
    void OnDestroy() override;

private:
    // The sequence class can write the private flags and both sequences directly, so a change to
    // their meaning has to be checked there too.
    friend class LevelWinPopUpSequence;

    // The tasks are static and take a Ref instead of relying on this: the view may be destroyed
    // while a task is suspended, so it must be looked up again through the Ref after a wait.
    static engine::Task<void> ShowEndAsync(engine::Ref<LevelWinPopUpView> self);
    static engine::Task<void> LoadDecisionWidgetAsync(engine::Ref<LevelWinPopUpView> self);
    static engine::Task<void> SpawnDailyGoalsAsync(engine::Ref<LevelWinPopUpView> self);
    // The entry is passed by value, so the coroutine keeps its own copy and does not depend on the
    // caller's list after a suspension.
    static engine::Task<void> SpawnEntryAsync(engine::Ref<LevelWinPopUpView> self, LevelWinGoalEntry entry, std::size_t index);
    static engine::Task<void> PlayGoalRewardsAsync(engine::Ref<LevelWinPopUpView> self);
    void BuildMainSequence();
    void PlayDailyGoals();
    void AnimateEntry(engine::GameObject& entry);
    // Two sequences can hold tweens on the view's objects, so stopping just the first would miss
    // whatever plays after the gift slot.
    void KillSequences();

    Views _views;
    // Until the gift slot, then from it.
    engine::Sequence _sequence;
    // Separate from the first part because the wait between them ends by a call, not after a set
    // time.
    engine::Sequence _afterGiftSequence;
    bool _isWaitingAtGiftSlot = false;
    // Needed beside IsSequenceRunning(), which is false both before the sequence is built and
    // after it is over.
    bool _hasSequenceEnded = false;
    bool _areDailyGoalsPlaying = false;
    bool _haveGoalRewardsPlayed = false;
    std::optional<Param> _params;
    // Has no empty state: before it is set it reads as TableSort, which cannot be told apart from
    // a real TableSort level. The unlocked type below is optional for that reason and is empty
    // when there is no unlock.
    MiniGameType _playingMinigameType = MiniGameType::TableSort;
    std::optional<MiniGameType> _unlockedMinigameType;
    // Empty means that no load was started, which differs from a load that is still running or has
    // finished.
    std::optional<engine::Task<void>> _loadDecisionWidgetTask;
    engine::Ref<MinigameUnlockDecisionWidget> _decisionWidget;
    std::vector<engine::Ref<engine::GameObject>> _goalEntries;
    engine::Ref<PooledEmitter> _glowSfxEmitter;
    // The service pointers are not owned and start null, so nothing may use them before the
    // services are resolved.
    IGlobalAudio* _globalAudio = nullptr;
    MetaWrqGameScreenAudioService* _metaWrqGameScreenAudioService = nullptr;
    IPrefabFactoryService* _prefabFactoryService = nullptr;
    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
    IHapticsService* _hapticsService = nullptr;
    // A plain id, unlike the Connection below: dropping an int releases nothing, so this listener
    // has to be removed explicitly.
    int _homeListener = 0;
    engine::Connection _nextClicked;
};

}  // namespace parlor
