#pragma once

#include <string>

#include "Framework/Vantor/Views/VTPopup.h"
#include "Game/Core/MiniGameType.h"
#include "Ui/Components/Inventory/ResourceDataWidgetReference.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class TemplateRegistry;
}  // namespace engine

namespace parlor {

class CommandService;
class GameMasteryProgressWidget;
class IGameStateService;
class IHapticsService;
class LevelProgressionDataProvider;
class PlayMinigameLevelButtonWidget;
class TutorialView;
class UiButton;

struct StartMinigamePopupParam {
    ::parlor::MiniGameType MiniGameType = ::parlor::MiniGameType::TableSort;
};

struct StartMinigamePopupResult {
    // The popup closed because the level started.
    bool StartedGame = false;
};

// A mini-game's start screen over the main menu: its background and logo, its mastery track, the
// rewards of its next level's difficulty and the play button. The game's state preloads while it
// is open; play starts the level and changes to that state, or opens the lives popup over it when
// no life is left. Closed without a start, it drops the preload.
class StartMinigamePopup : public VTPopup<StartMinigamePopupParam, StartMinigamePopupResult> {
public:
    using Param = StartMinigamePopupParam;
    using Result = StartMinigamePopupResult;
    static constexpr const char* ScreenIdText = "StartMinigamePopup";
    static constexpr const char* PlayButtonId = "StartMinigamePopup.Primary";
    static constexpr const char* CloseButtonId = "StartMinigamePopup.Secondary";
    static constexpr const char* HelpButtonId = "StartMinigamePopup.Help";
    // The first-play cut-out is this much larger than the play button.
    static constexpr float CutoutScale = 1.03f;

    struct Views {
        engine::Ref<UiButton> CloseButton;
        engine::Ref<UiButton> HelpButton;
        engine::Ref<PlayMinigameLevelButtonWidget> PlayButton;
        engine::Ref<engine::Image> BackgroundImage;
        engine::Ref<engine::Image> TitleImage;
        // Optional.
        engine::Ref<TutorialView> Tutorial;
        ResourceDataWidgetReference RewardCell;
        engine::Ref<engine::GameObject> RewardContainer;
        engine::Ref<GameMasteryProgressWidget> Mastery;
    };
    void SetViews(Views views) { _views = std::move(views); }
    const Views& GetViews() const { return _views; }

    static void RegisterTemplate(engine::TemplateRegistry& templates);

    std::string ScreenId() const override { return ScreenIdText; }
    bool IsPreloadCompleted() const { return _isPreloadCompleted; }
    bool IsStartInProgress() const { return _isStartInProgress; }

protected:
    void Init(ContextBase& context) override;
    engine::Task<void> PrepareInternal() override;
    void OnViewDestroyed() override;

private:
    void SetupTutorial();
    void OnCloseClicked();
    void OnPlayClicked();
    engine::Task<void> StartAsync();
    engine::Task<void> LoadRewardCell(ResourceData reward);

    Views _views;
    ContextBase* _context = nullptr;
    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
    IGameStateService* _gameStateService = nullptr;
    IHapticsService* _hapticsService = nullptr;
    CommandService* _commandService = nullptr;
    engine::Task<void> _preload;
    bool _hasPreload = false;
    bool _isPreloadCompleted = false;
    bool _isStartInProgress = false;
    bool _isClosing = false;
    engine::Connection _playClicked;
};

}  // namespace parlor
