#pragma once

#include <string>
#include <vector>

#include "Game/Core/MiniGameType.h"
#include "Game/Modules/MainMenu/MainMenuAnimationData.h"
#include "Ui/Screens/MainMenuScreenBase.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/tween/Sequence.h"

namespace engine {
class GameObject;
class Image;
class TemplateRegistry;
}  // namespace engine

namespace parlor {

class BottomBarWidget;
class CoinsWidgetView;
class CommandService;
class ContextBase;
class DGEDataProvider;
class IGlobalAudio;
class LevelProgressionDataProvider;
class ITutorialWidget;
class LivesStateWidget;
class MainMenuTutorialWidget;
class MinigameConfig;
class MultiGameplayCellView;
class MultiGameplayScrollView;
class PersonalEventsService;
class TutorialView;

// The main menu on the screen stack: the background, the settings button, the coins and lives
// counters, the grid of mini-game cards, the bottom bar with its tab pages over the grid, the
// first-game hint and the menu's step tutorial. Each set-up counts the day's login, takes part in
// the next personal event, puts the bar back on the grid, tries the menu's tutorials and, for a
// player who has won no level yet, highlights the cards that can start and moves a hand over them.
class MultiGameplayMainMenuScreen : public MainMenuScreenBase {
public:
    static constexpr const char* TemplateKey = "Screens/MainMenu";
    static constexpr const char* BlimpTemplateKey = "MainMenu/Blimp";
    static constexpr const char* SettingsButtonId = "MainMenu.Settings";
    static constexpr const char* ChooseGameText = "Choose a game!";
    static constexpr const char* UnlockFirstGameText = "Unlock your first game!";
    static constexpr float HandSecondsPerCard = 1.1907144f;
    static constexpr int HintRows = 4;

    static void RegisterTemplate(engine::TemplateRegistry& templates);

    void ResolveServices(ContextBase& context) override;
    // On each show of the presenter: starts from a clean screen, so nothing is bound twice.
    void Configure(const MainMenuAnimationData& animationData, engine::Vector2 screenSize);
    // The grid's play request: remembers the game and raises the play event.
    void OnPlayGameClicked(const MinigameConfig& config);
    void Refresh();
    void CleanupPreviousState();
    void CleanupTutorial();

    // The game whose play was asked for last.
    MiniGameType MinigameType = MiniGameType::TableSort;

    MultiGameplayScrollView* ScrollView() const { return _gameScrollView.Get(); }
    CoinsWidgetView* CoinsWidget() const { return _coinsWidgetView.Get(); }
    LivesStateWidget* LivesWidget() const { return _livesWidgetView.Get(); }
    TutorialView* HintView() const { return _tutorialView.Get(); }
    BottomBarWidget* BottomBar() const { return _bottomBar.Get(); }
    MainMenuTutorialWidget* MenuTutorial() const { return _tutorialWidget.Get(); }
    // The menu's tutorial, which pages hold while they rebuild.
    ITutorialWidget* TutorialWidget() const;
    const MainMenuAnimationData& MenuConfig() const { return _menuConfig; }
    // The cards the first-game hint highlights, in grid order.
    const std::vector<engine::Ref<MultiGameplayCellView>>& HighlightedCards() const { return _highlighted; }

protected:
    void OnDestroy() override;

private:
    void ScaleBackground(engine::Vector2 screenSize);
    void SetupNewGameTutorial();
    void HighlightCards();
    void OnCutoutClicked(int row, int slot, engine::Ref<MultiGameplayCellView> card);
    void TryMenuTutorials();

    engine::Ref<engine::Image> _background;
    engine::Ref<CoinsWidgetView> _coinsWidgetView;
    engine::Ref<LivesStateWidget> _livesWidgetView;
    engine::Ref<MultiGameplayScrollView> _gameScrollView;
    engine::Ref<TutorialView> _tutorialView;
    engine::Ref<BottomBarWidget> _bottomBar;
    engine::Ref<MainMenuTutorialWidget> _tutorialWidget;

    engine::Ref<ContextBase> _context;
    LevelProgressionDataProvider* _levelProgressionProvider = nullptr;
    CommandService* _commandService = nullptr;
    PersonalEventsService* _personalEventsService = nullptr;
    DGEDataProvider* _dgeDataProvider = nullptr;
    IGlobalAudio* _globalAudio = nullptr;

    MainMenuAnimationData _menuConfig;
    engine::Sequence _hintDelay;
    engine::Sequence _handSequence;
    engine::Task<void> _menuTutorialRun;
    bool _isCutoutClicked = false;
    std::vector<engine::Ref<MultiGameplayCellView>> _highlighted;
    engine::Connection _playGameClicked;
    engine::Connection _commandExecuted;
    engine::Connection _scheduleUpdated;
};

}  // namespace parlor
