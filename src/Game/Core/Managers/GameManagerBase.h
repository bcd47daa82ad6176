#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Game/Core/LevelDifficulty.h"
#include "Game/Core/ManagerBase.h"
#include "Game/Core/MiniGameType.h"
#include "Game/Core/Managers/PlayOnUserDecisionResult.h"
#include "Game/Modules/PlayOn/MiniGameFailReason.h"
#include "Services/AnalyticsService/AnalyticsParameters.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/CommandService/CommandContext.h"
#include "Vantor/VoidType.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"

namespace parlor {

class AdsService;
class BoosterConfig;
class CommandService;
class ICommand;
class ICrashlyticsService;
class ILevelModel;
class IMiniGameLevelData;
class IModelContainerService;
class ITutorialWidget;
class IUiManagerService;
class IViewDependant;
class GameMenuScreenPresenter;
class InventoryDataProvider;
class LevelProgressionDataProvider;
class TutorialViewManagerBase;
class ViewManagerBase;
struct WinMinigameCommandResult;
template <class TParam>
class GameWidgetBase;

// The one game manager of a mini-game scene: it runs a level from launch (level model, board
// view, handler tutorials, start report) to its verdict, turns a solved level into the win flow
// and a failed one into the play-on offer or the lose flow, and runs the next launch for a replay
// or the next level. The manager is an engine object so that its waits (the launch, the win
// flow, the play-on offer) end with it instead of resuming on a manager that is gone.
class GameManagerBase : public ManagerBase, public engine::Object {
public:
    // Frames the win flow waits for the win's result before it opens the result UI regardless.
    static constexpr int WinResultWaitFrames = 300;
    static constexpr double PlayOnOfferDelaySeconds = 0.5;
    static constexpr double PlayOnDeclinedDelaySeconds = 0.16666667;
    // Returns whether the play-on entry's booster may be offered (null: the entry has none).
    using BoosterFilter = std::function<bool(const BoosterConfig*)>;

    ~GameManagerBase() override;

    // Stores the context, resolves the services, registers the view dependants, reads the level
    // to play and starts listening to executed commands for the whole life of the manager.
    void Init(ContextBase& context) override;
    // Launches the first level (not awaited).
    void Activate() override;
    void ResolveServices() override;
    // The legacy tutorial's DeInit, when the game uses it.
    void DeInit() override;

    // The game's slots, in this order.
    virtual std::int32_t AttemptsCount() const { return 0; }
    virtual bool HasGradients() const { return false; }
    virtual LevelDifficulty CurrentLevelDifficulty() const { return LevelDifficulty::Normal; }
    // True for the older games' tutorial manager, false for a tutorial widget.
    virtual bool UseOldTutorial() const = 0;
    virtual GameWidgetBase<VoidType>* GameWidget() const { return nullptr; }
    virtual void RegisterViewDependants() {}
    virtual engine::Task<void> PrepareView();
    // The state of the level about to start; the game keeps it.
    virtual ILevelModel* CreateLevelModel() = 0;
    // The level-start report and the crash reporter's level keys.
    virtual engine::Task<void> StartGame();
    virtual std::optional<AnalyticsParameters> CreateAdditionalParamsForAnalytics(IAnalyticsService::LevelStatus status) = 0;
    // Reads the level the start command chose and hands it to ConfigureLevelData.
    virtual void UpdateLevelData();
    virtual void ConfigureLevelData(std::shared_ptr<const IMiniGameLevelData> levelData, bool skipReward);
    // A loss the game does not check itself: the play-on offer, then the lose flow.
    virtual void TriggerPlayOn();
    // Before a replay or the next level: the view dependants are told, the view torn down.
    virtual void TearDownLevel();
    // After the level start: a new view, the dependants told, the level read and launched.
    virtual void LaunchLevel();

    // The launch; a second one while one runs completes at once.
    engine::Task<void> LaunchGame();
    // The win flow, once per launch.
    void TriggerWin();
    // The lose flow, once per launch.
    void TriggerLose();
    // The play-on offer for a failed level; true when the level is lost, false when the player
    // plays on.
    engine::Task<bool> ProceedLose(MiniGameFailReason failReason, BoosterFilter legacyCanUseBooster = {});
    engine::Task<PlayOnUserDecisionResult> TriggerPlayOnFlow(MiniGameFailReason failReason, BoosterFilter legacyCanUseBooster = {});
    // Starts a UI-flow command when it can execute, holding it until it has run.
    void ExecuteCommand(std::shared_ptr<ICommand> command);
    bool IsUiClickAllowed() const;
    bool IsLevelSolved() const;
    // Debug: wins the level at once.
    void TriggerWinCheat();

    ContextBase* SceneContext() const { return Context; }
    MiniGameType Minigame() const;
    std::int32_t CurrentLevelIndex() const;
    bool HasReward() const { return !_skipReward; }
    bool IsPreCommandArchGame() const { return static_cast<int>(Minigame()) < 4; }
    const std::shared_ptr<const IMiniGameLevelData>& MiniGameLevelDataBase() const { return _levelData; }
    ILevelModel* LevelModel() const { return _levelModel; }
    bool IsLaunchingGame() const { return _isLaunchingGame; }
    bool HasTriggeredWinOrLose() const { return _hasTriggeredWinOrLose; }
    // The last executed win of this launch; none before it.
    const std::optional<CommandContext>& WinCommandContext() const { return _winCommandContext; }
    const std::shared_ptr<const WinMinigameCommandResult>& WinCommandResult() const { return _winCommandResult; }
    GameMenuScreenPresenter* MenuPresenter() const { return _menuPresenter; }
    parlor::CommandService& Commands() const { return *CommandService; }

    // Raised when a launch has run its start (also after a replay or the next level).
    engine::Signal<> LevelStarted;

protected:
    // Appends a dependant, told in order around every replacement of the board view.
    void AddViewDependant(IViewDependant& dependant);
    const std::vector<IViewDependant*>& ViewDependants() const { return _viewDependants; }

    parlor::CommandService* CommandService = nullptr;
    ViewManagerBase* _viewManager = nullptr;
    TutorialViewManagerBase* _tutorialManager = nullptr;
    ITutorialWidget* _tutorialWidget = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
    ICrashlyticsService* _crashlyticsService = nullptr;
    InventoryDataProvider* _inventoryDataProvider = nullptr;
    GameMenuScreenPresenter* _menuPresenter = nullptr;
    IModelContainerService* _modelContainerService = nullptr;
    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
    IUiManagerService* _uiManagerService = nullptr;
    AdsService* _adsService = nullptr;

private:
    void OnCommandExecuted(const VTCommand<>::Result& result, const CommandContext& context);
    engine::Task<void> LaunchGameWithTutorial();
    engine::Task<void> OpenWinResultUi();
    engine::Task<PlayOnUserDecisionResult> OpenPlayOnPopUp(const char* screenId, PlayOnCommand& command, bool areYouSure);

    bool _skipReward = false;
    std::vector<IViewDependant*> _viewDependants;
    std::optional<CommandContext> _winCommandContext;
    std::shared_ptr<const WinMinigameCommandResult> _winCommandResult;
    ILevelModel* _levelModel = nullptr;
    bool _isLaunchingGame = false;
    bool _hasTriggeredWinOrLose = false;
    std::shared_ptr<const IMiniGameLevelData> _levelData;
    engine::Connection _commandExecuted;
};

}  // namespace parlor
