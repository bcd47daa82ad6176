#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game/Core/MiniGameType.h"
#include "Game/Modules/LevelProgression/LevelSequenceState.h"
#include "Game/Modules/LevelProgression/PlaceHolderMinigameConfig.h"
#include "Game/Modules/MainMenu/MainMenuAnimationData.h"
#include "Game/Modules/MainMenu/MultiGameplayGridTemplates.h"
#include "Game/Modules/MainMenu/UnlockSequenceEntry.h"
#include "Utilities/TestSeam.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/IRecyclingScrollListDataSource.h"

namespace engine {
class AudioClip;
class GameObject;
class Image;
class RecyclingScrollList;
class RectTransform;
class ScrollRect;
class Slider;
class TemplateRegistry;
class Text;
class Transform;
class UiParticleEmitter;
}  // namespace engine

namespace parlor {

class CommandService;
class ContextBase;
class DGEDataProvider;
class IAnalyticsService;
class IGlobalAudio;
class LevelProgressionDataProvider;
class MasteryDataProvider;
class MinigameConfig;
class InitialChoiceSequence;
class MultiGameplayCellView;
class PlayableMiniGamesService;
class StartGameConfig;
class StarUnlockSequence;
class TutorialView;
struct MasteryProgressionEntry;

// The main menu's grid: every mini-game of the collection as a card, in rows of `columnCount`
// in a vertical recycling list, then the placeholder cards of games to come. A card shows the
// game's progression; a tap floats a hint over a card that cannot start, or opens the start popup
// of an unlocked game while its state preloads (at once, without the popup, while the first-game
// hint is up). The play request leaves through PlayGameClicked.
class MultiGameplayScrollView : public engine::Component, public engine::IRecyclingScrollListDataSource {
public:
    static constexpr const char* RowTemplateKey = MultiGameplayGridTemplates::Row;
    static constexpr const char* LockedGameText = "Earn Stars to unlock more games!";
    static constexpr const char* ComingSoonText = "More games coming soon!";
    // An unlocked game that cannot be played yet: its card's line and what a tap on it says.
    static constexpr const char* GameComingSoonLine = "Coming soon";
    static constexpr const char* GameComingSoonText = "This game is coming soon!";
    static constexpr const char* UnlockingGameText = "Earn more Stars to unlock!";
    static constexpr const char* UnlockingPrefix = "Unlocking: ";
    static constexpr const char* AllUnlockedText = "New Games Coming Soon";
    static constexpr float DefaultCellHeight = 540;
    // The scroll hint sits at the seam under this many rows, in view on a phone's first screen.
    static constexpr int ScrollIndicatorRows = 2;

    MultiGameplayScrollView() { _receivesUpdates = false; }

    struct Views {
        engine::Ref<engine::RecyclingScrollList> gridScrollList;
        engine::Ref<engine::ScrollRect> scrollRect;
        std::string rowSlotPrefab = RowTemplateKey;
        int columnCount = 2;
        float cellHeight = DefaultCellHeight;
        engine::Ref<engine::GameObject> selectBackgroundButton;
        engine::Ref<engine::GameObject> nextGameSliderContainer;
        engine::Ref<engine::Slider> nextGameSlider;
        engine::Ref<engine::Text> nextGameSliderText;
        engine::Ref<engine::Image> nextGameImagePreview;
        engine::Ref<engine::Text> nextGameSliderHint;
        // The grid gives the bar this much of its top while the bar shows.
        float nextGameBarHeight = 0;
        // The star-unlock sequence's flying stars, and where those beyond every game land.
        engine::Ref<engine::UiParticleEmitter> gridStarParticles;
        engine::Ref<engine::Transform> nextGameSliderStarTarget;
        std::shared_ptr<const engine::AudioClip> newMinigameUnlockedClip;
        // A hint that more games lie below; it scrolls with the content.
        engine::Ref<engine::Image> scrollIndicator;
    };
    // Set by the object template.
    void SetViews(Views views) { _views = std::move(views); }
    const Views& GetViews() const { return _views; }

    // What a card shows, from the progression.
    struct Entry {
        // Exactly one of the two for a card that shows; neither past both lists.
        const MinigameConfig* Game = nullptr;
        const PlaceHolderMinigameConfig* Placeholder = nullptr;
        std::int32_t LocalStarMax = 0;
        std::int32_t LocalStarProgress = 0;
        std::int32_t UnlockAmount = 0;
        std::int32_t StarsOwned = 0;
        LevelSequenceState State = LevelSequenceState::Locked;
        bool IsNew = false;
        std::int32_t LevelIndex = 0;
        bool IsMostPlayed = false;
        bool IsInitialChoice = false;
        bool HasDailyGoal = false;
        // False for a game whose scene is not there yet: its card says it is coming.
        bool IsPlayable = true;
        const MasteryProgressionEntry* Badge = nullptr;

        bool HasViewInfo() const { return Game || Placeholder; }
    };

    // On each set-up of the screen. The daily-goals provider and the tutorial view may be missing.
    void Configure(LevelProgressionDataProvider& levelProgressionProvider, ContextBase& context, IGlobalAudio* globalAudio,
                   TutorialView* tutorialView, const MainMenuAnimationData& menuConfig, CommandService& commandService,
                   DGEDataProvider* dgeDataProvider);

    int GetNumberOfCells(engine::RecyclingScrollList& list) override;
    float GetCellSize(engine::RecyclingScrollList& list, int dataIndex) override;
    engine::GameObject* GetCellView(engine::RecyclingScrollList& list, int dataIndex) override;
    // Rows for that many cards.
    static int RowCount(int cards, int columnCount);

    Entry GetMinigameEntry(int row, int slot) const;
    void OnMinigameClicked(int row, int slot, MultiGameplayCellView& card);
    // The start of a game chosen on the grid: MinigameSelected, then its start popup while its
    // state preloads.
    void OpenMinigamePlayPopup(const MinigameConfig& config);
    // With the new start screen: the framework start popup; the grid takes taps again once it closes.
    static engine::Task<void> OpenFrameworkStartPopup(engine::Ref<MultiGameplayScrollView> self, MiniGameType game);
    // Stars gained since the last visit fly into the cards of the games that received them,
    // which fill and unlock; stars beyond every game fly to the top bar.
    void PlayStarUnlockSequence(int starRewardCount);
    const std::vector<UnlockSequenceEntry>& SequenceEntries() const;
    bool IsStarSequencePlaying() const;
    // How many stars have arrived in the sequence so far, beyond-content ones included.
    PARLOR_TEST_SEAM(int ArrivedStars() const;)
    // A new player's first game: the tapped card swaps places with the first, unlocks, and the
    // choice (row × columnCount + slot) is recorded before the game opens.
    void PlayInitialSelectMinigameSequence(const Entry& entry, int row, int slot);
    bool IsInitialChoicePlaying() const;
    void UpdateTopHudProgressBar();
    // The top bar's slider and "{0}/{1}" text.
    void ShowTopProgress(int progress, int max);
    // The card of the game at that index while its row is shown; null otherwise.
    MultiGameplayCellView* FindCard(int dataIndex) const;
    LevelProgressionDataProvider* Progression() const { return _levelProgressionProvider; }
    ContextBase* Context() const { return _context.Get(); }
    // The scrolled content the rows sit in; null without a scroll area.
    engine::RectTransform* ScrollContent() const;
    void Refresh();
    void SetScrollRectEnabled(bool enabled);
    void UnlockSelection() { _isSelectionLocked = false; }
    bool IsSelectionLocked() const { return _isSelectionLocked; }

    // The row's view while it is shown; null otherwise.
    engine::GameObject* RowView(int row) const;
    const std::vector<MinigameConfig*>& Minigames() const { return _minigames; }

    engine::Signal<const MinigameConfig&> PlayGameClicked;

protected:
    void OnDestroy() override;

private:
    void Reload();
    void PlaceScrollIndicator();
    void OpenInitialMinigame(const MinigameConfig& config);
    void SendAnalyticsOnMinigameSelected(const MinigameConfig& config);
    void SpawnBlimp(MultiGameplayCellView& card, const char* text);
    bool IsTutorialViewActive() const;
    // Null without a context, a config service or the config.
    const StartGameConfig* StartConfig() const;
    StarUnlockSequence& StarSequence();
    InitialChoiceSequence& ChoiceSequence();

    Views _views;
    engine::Ref<ContextBase> _context;
    CommandService* _commandService = nullptr;
    IGlobalAudio* _globalAudio = nullptr;
    LevelProgressionDataProvider* _levelProgressionProvider = nullptr;
    DGEDataProvider* _dgeDataProvider = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
    MasteryDataProvider* _masteryDataProvider = nullptr;
    PlayableMiniGamesService* _playableMiniGames = nullptr;
    engine::Ref<TutorialView> _tutorialView;
    std::vector<MinigameConfig*> _minigames;
    std::vector<PlaceHolderMinigameConfig> _placeholderMinigames;
    engine::Ref<StarUnlockSequence> _starSequence;
    engine::Ref<InitialChoiceSequence> _initialChoiceSequence;
    bool _isSelectionLocked = false;
    bool _isConfigured = false;
    bool _showProgressAnimation = false;
    bool _showGamesWithoutBoard = false;
    bool _barTakesTop = false;
    engine::Connection _commandExecuted;
    engine::Connection _rowInstantiated;
};

}  // namespace parlor
