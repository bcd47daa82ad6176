/*
 * Reports a lost level and opens the lose popup, whose retry button carries the rest of the flow.
 * ExecuteCommandAsync does its work in one pass and returns a finished task, so the retry runs
 * later, when this command may no longer exist. For that reason the retry captures its own
 * references to the manager and the context instead of using the command's fields.
 */
#include "Commands/GameLevelLoseCommand.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "Commands/ActionCommand.h"
#include "Commands/CloseTopWindowCommand.h"
#include "Commands/CompositeCommand.h"
#include "Contexts/ContextBase.h"
#include "Extensions/MiniGameTypeExtensions.h"
#include "Game/Core/Managers/GameManagerBase.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/AudioService/MetaWrqGameScreenAudioService.h"
#include "Services/GameStateService/IGameStateService.h"
#include "Services/HapticsService/IHapticsService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "Ui/PopUps/LevelLosePopUpPresenter.h"
#include "Ui/Screens/ScreenIds.h"

namespace parlor {

void GameLevelLoseCommand::ResolveServices() {
    ContextBase* context = Context();
    if (!context) return;
    _analyticsService = &context->GetService<IAnalyticsService>();
    _hapticsService = &context->GetService<IHapticsService>();
    _menuPresenter = &context->GetService<GameMenuScreenPresenter>();
    _audioService = context->TryGetService<MetaWrqGameScreenAudioService>();
}

bool GameLevelLoseCommand::CanExecuteCommand() {
    GameManagerBase* manager = _gameManager.Get();
    // A missing manager answers false before the state service is asked, and the state of another
    // mini-game is refused too.
    return manager && GameStateService().CurrentState() == MiniGameTypeExtensions::ToGameStateType(manager->Minigame());
}

engine::Task<void> GameLevelLoseCommand::ExecuteCommandAsync() {
    ContextBase* context = Context();
    GameManagerBase* manager = _gameManager.Get();
    // There is no co_await in this method, so it is a plain function and the exception leaves the
    // call itself instead of faulting the returned task.
    if (!context || !manager || !_menuPresenter) throw std::logic_error("[GameLevelLoseCommand] The game scene is gone");
    if (_audioService) _audioService->StopBackgroundMusic();
    _analyticsService->LevelFail(manager->CreateAdditionalParamsForAnalytics(IAnalyticsService::LevelStatus::Lose));
    _hapticsService->PlayHaptic(HapticEffect::Lose);
    engine::Ref<GameManagerBase> owner(manager);
    engine::Ref<ContextBase> scene(context);
    GameMenuScreenPresenter* hud = _menuPresenter;
    // Runs on the button press: if the manager or the scene has gone by then it returns before
    // touching the HUD pointer. The audio service is looked up again through the scene, since
    // reading the field would need this command alive.
    auto relaunch = std::make_shared<ActionCommand>([owner, scene, hud] {
        GameManagerBase* alive = owner.Get();
        if (!alive || !scene) return;
        if (auto* audio = scene->TryGetService<MetaWrqGameScreenAudioService>()) audio->StartBackgroundMusic();
        alive->LaunchLevel();
        hud->RefreshView();
    });
    // CompositeCommand awaits each child in turn, so the level relaunches only after the close has
    // completed, and a close that faults leaves it unlaunched.
    auto retry = std::make_shared<CompositeCommand>(
        std::vector<std::shared_ptr<ICommand>>{CommandBase::Create<CloseTopWindowCommand>(false), std::move(relaunch)});
    hud->BeforeWinLosePopUp();
    UiManagerService().OpenScreen(ScreenIds::LevelLosePopUp, std::make_shared<LevelLosePopUpPresenter>(
                                                              *context, manager->Minigame(), LevelLosePopUpPresenter::LevelQuitSource::LevelLose,
                                                              std::move(retry)));
    return engine::Task<void>::CompletedTask();
}

}  // namespace parlor
