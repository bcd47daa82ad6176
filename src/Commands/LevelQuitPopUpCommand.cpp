/*
 * Abandons the running level and then either goes straight home or offers a popup with home and
 * retry buttons. ExecuteCommandAsync sends the reports, runs the end command and picks the path;
 * on the popup paths it only builds the button commands and returns once the screen is open. Those
 * buttons run later, so they reach the manager and the context through Refs that are checked on
 * each press. CoinsReward and RestartFromQuitPopUp serve only the quit popup, not the lose popup.
 */
#include "Commands/LevelQuitPopUpCommand.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "Commands/ActionCommand.h"
#include "Commands/CloseTopWindowCommand.h"
#include "Commands/CompositeCommand.h"
#include "Commands/LivesCenterPopUpCommand.h"
#include "Contexts/ContextBase.h"
#include "Extensions/CommandExtensions.h"
#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Core/Managers/GameManagerBase.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/LevelProgression/EndMinigameCommand.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/LevelStartOrLives.h"
#include "Game/Modules/LevelProgression/MinigameLevelRewardsConfig.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/CommandService/CommandService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "Ui/PopUps/LevelLosePopUpPresenter.h"
#include "Ui/PopUps/LevelPopUpFlow.h"
#include "Ui/PopUps/LevelQuitPopUpPresenter.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/Ref.h"

namespace parlor {

namespace {

// The quit popup's play button: a new start of the mini-game under the same manager, then the
// popup closes.
void RestartFromQuitPopUp(ContextBase& context, GameManagerBase& manager, GameMenuScreenPresenter* hud) {
    LevelStartOrLives::Request request;
    request.Game = manager.Minigame();
    request.LivesSource = LivesCenterPopUpCommand::Source::LevelQuit;
    // Everything that changes the level sits in this callback, including the closing of the popup.
    // When the start is not run, the old level is not torn down here and the quit popup is not
    // closed from here. Inside, the order matters: teardown, start, launch, then a HUD refresh
    // that shows the launched level.
    LevelStartOrLives::Run(context, request, [&](StartMinigameCommand& start) {
        manager.TearDownLevel();
        start.Execute();
        manager.LaunchLevel();
        if (hud) hud->RefreshView();
        CommandExtensions::StartCommand(CommandBase::Create<CloseTopWindowCommand>(true));
    });
}

}  // namespace

void LevelQuitPopUpCommand::ResolveServices() {
    ContextBase* context = Context();
    if (!context) return;
    _menuPresenter = &context->GetService<GameMenuScreenPresenter>();
    _gameManager = &context->GetService<GameManagerBase>();
    _commandService = &context->GetService<CommandService>();
    _configService = &context->GetService<ConfigService>();
    _levelProgressionDataProvider = &context->GetService<LevelProgressionDataProvider>();
    _analyticsService = &context->GetService<IAnalyticsService>();
}

// Asks the start command which level would come next, takes that level's difficulty and looks up
// the matching reward entry. It changes nothing itself; a missing status, sequence entry or
// rewards config gives 0, as does a difficulty without an entry.
std::int32_t LevelQuitPopUpCommand::CoinsReward(MiniGameType game) {
    auto& start = StartMinigameCommandExtensions::GetStartMinigameCommand(*_commandService, game);
    std::shared_ptr<const StartMinigameCommand::Status> status;
    if (!start.CanExecute(status, true) || !status || !status->LevelSequenceEntry) return 0;
    const auto* rewards = _configService->GetConfigSingleton<MinigameLevelRewardsConfig>();
    if (!rewards) return 0;
    for (const MinigameLevelRewardsEntry& entry : rewards->LevelRewards) {
        // The first entry with the difficulty decides, because the method returns inside the loop;
        // later entries of the same difficulty are not read.
        if (entry.Difficulty != status->LevelSequenceEntry->Difficulty) continue;
        std::int32_t coins = 0;
        // Amounts are overwritten, not added: coins of 50 followed by coins of 20 give 20, not 70.
        // An entry without coins gives 0.
        for (const ResourceData& resource : entry.Rewards)
            if (resource.Config.Uuid() == ResourceConfigConstants::Coins) coins = resource.Amount;
        return coins;
    }
    return 0;
}

engine::Task<void> LevelQuitPopUpCommand::ExecuteCommandAsync() {
    ContextBase* context = Context();
    if (!context || !_gameManager) throw std::logic_error("[LevelQuitPopUpCommand] The game scene is gone");
    GameManagerBase* manager = _gameManager;
    _analyticsService->FireLevelEnded(IAnalyticsService::LevelStatus::Abandon, std::nullopt);
    _analyticsService->LevelAbandon(manager->CreateAdditionalParamsForAnalytics(IAnalyticsService::LevelStatus::Abandon));
    auto& end = EndMinigameCommandExtensions::GetEndMinigameCommand(*_commandService);
    // An end command that cannot execute is skipped, and leaving the level goes on without it.
    if (end.CanExecute()) end.Execute();

    if (!_shouldShowQuitPopup) {
        manager->DeInit();
        // The local shared pointer keeps the command alive until its task has completed.
        std::shared_ptr<ICommand> home = LevelPopUpFlow::ChangeToMainMenu();
        co_await home->ExecuteAsync();
        co_return;
    }
    // The buttons outlive this call, so they hold Refs instead of the raw pointers, which could
    // dangle once the scene is left.
    engine::Ref<ContextBase> scene(context);
    engine::Ref<GameManagerBase> owner(manager);
    GameMenuScreenPresenter* hud = _menuPresenter;
    // The sequence is close, de-initialise, change state. The manager is de-initialised while the
    // game scene is still there, since the state change comes last, and a manager already gone
    // skips only its own step. Both popups below take this same command.
    auto home = std::make_shared<CompositeCommand>(std::vector<std::shared_ptr<ICommand>>{
        CommandBase::Create<CloseTopWindowCommand>(true), std::make_shared<ActionCommand>([owner] {
            if (GameManagerBase* alive = owner.Get()) alive->DeInit();
        }),
        LevelPopUpFlow::ChangeToMainMenu()});
    const MiniGameType game = manager->Minigame();
    if (_levelProgressionDataProvider->IsSwidgetEnabled()) {
        // The popup closes before the level launches, and the HUD is refreshed only if the manager
        // was still there to launch it.
        auto retry = std::make_shared<CompositeCommand>(std::vector<std::shared_ptr<ICommand>>{
            CommandBase::Create<CloseTopWindowCommand>(true), std::make_shared<ActionCommand>([owner, hud] {
                if (GameManagerBase* alive = owner.Get()) {
                    alive->LaunchLevel();
                    if (hud) hud->RefreshView();
                }
            })});
        UiManagerService().OpenScreen(ScreenIds::LevelLosePopUp,
                                      std::make_shared<LevelLosePopUpPresenter>(*context, game, LevelLosePopUpPresenter::LevelQuitSource::LevelQuit,
                                                                                std::move(retry), std::move(home)));
        co_return;
    }
    // Both the context and the manager must still exist, because the restart takes them by
    // reference; if either is gone the press does nothing.
    auto restart = std::make_shared<ActionCommand>([scene, owner, hud] {
        if (ContextBase* alive = scene.Get(); alive && owner) RestartFromQuitPopUp(*alive, *owner.Get(), hud);
    });
    // CoinsReward is evaluated here, after the end command has had its turn, so it reflects the
    // progression as it stands then.
    UiManagerService().OpenScreen(ScreenIds::LevelQuitPopUp,
                                  std::make_shared<LevelQuitPopUpPresenter>(
                                      *context, LevelQuitPopUpConfig(_levelProgressionDataProvider->GetCurrentlyPlayingLevelIndex(),
                                                                     CoinsReward(game), game, std::move(restart), std::move(home))));
}

}  // namespace parlor
