/*
 * Turns a finished win into the popup that leads out of the level, with two paths chosen from the
 * start config and from what the manager kept of the win. ResolveServices fills the raw pointers
 * that ExecuteCommandAsync reads, so it has to run first. The classic path opens its screen
 * without waiting, while the reward path can wait on the mastery popup and has to look the manager
 * up again afterwards.
 */
#include "Commands/GameLevelExitCommand.h"

#include <memory>
#include <stdexcept>

#include "Commands/LoadNextLevelDirectlyCommand.h"
#include "Contexts/ContextBase.h"
#include "Game/Core/Managers/GameManagerBase.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/WinMinigameCommand.h"
#include "Game/Modules/Main/StartGameConfig.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/GameStateService/GameStateTypeExtensions.h"
#include "Services/GameStateService/IGameStateService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "Ui/PopUps/LevelPopUpFlow.h"
#include "Ui/PopUps/LevelWinPopUpPresenter.h"
#include "Ui/PopUps/Framework/PopupConstants.h"
#include "Ui/Screens/ScreenIds.h"

namespace parlor {

void GameLevelExitCommand::ResolveServices() {
    ContextBase* context = Context();
    if (!context) return;
    _levelProgressionDataProvider = &context->GetService<LevelProgressionDataProvider>();
    _menuPresenter = &context->GetService<GameMenuScreenPresenter>();
    _configService = &context->GetService<ConfigService>();
}

bool GameLevelExitCommand::CanExecuteCommand() { return GameStateTypeExtensions::IsMiniGameState(GameStateService().CurrentState()); }

engine::Task<void> GameLevelExitCommand::ExecuteCommandAsync() {
    ContextBase* context = Context();
    GameManagerBase* manager = _gameManager.Get();
    // ResolveServices sets its three pointers together or, without a context, none of them, so the
    // presenter's null check also stands for the config service and the data provider used
    // unchecked below.
    if (!context || !manager || !_menuPresenter) throw std::logic_error("[GameLevelExitCommand] The game scene is gone");
    // Everything read after a wait is taken now: the popups' buttons may leave the scene.
    GameMenuScreenPresenter* hud = _menuPresenter;
    hud->SetHudVisible(false);
    const StartGameConfig* startConfig = _configService->GetConfigSingleton<StartGameConfig>();
    // Held as a shared pointer, and the context as a copy, because both are dereferenced again
    // after the mastery popup's wait.
    const std::shared_ptr<const WinMinigameCommandResult> result = manager->WinCommandResult();
    const std::optional<CommandContext> winContext = manager->WinCommandContext();
    // The reward screen shows what the win's result holds; a win whose result never arrived gets
    // the classic popup, which still leaves the level, instead of a finished board for ever.
    if (!startConfig || !startConfig->UseNewRewardScreen || !result || !winContext) {
        hud->BeforeWinLosePopUp();
        // The popup gets the provider's index less one: when the provider reports 8, the popup is
        // given 7.
        LevelResultPopUpConfig config(_levelProgressionDataProvider->GetCurrentlyPlayingLevelIndex() - 1,
                                      CommandBase::Create<LoadNextLevelDirectlyCommand>(*context, *manager, hud),
                                      LevelPopUpFlow::ChangeToMainMenu(), manager->WinCommandContext(),
                                      manager->WinCommandResult());
        UiManagerService().OpenScreen(ScreenIds::LevelWinPopUp, std::make_shared<LevelWinPopUpPresenter>(*context, std::move(config)));
        co_return;
    }
    engine::Ref<GameManagerBase> owner(manager);
    if (result->HasUnlockedMasteryBadge) {
        auto mastery = co_await PopupConstants::MasteryUpgradePopup.LoadAndOpen(manager->Minigame());
        co_await mastery->WaitUntilClosedAsync();
        // The scene may have gone while the popup was open, so the manager is asked for again and
        // a null ends the flow. Without a mastery badge nothing was awaited since the first check,
        // and the pointer still holds.
        manager = owner.Get();
        if (!manager) co_return;
    }
    co_await PopupConstants::WinMinigamePopup.LoadAndOpen(*result, *winContext, *manager, hud);
}

}  // namespace parlor
