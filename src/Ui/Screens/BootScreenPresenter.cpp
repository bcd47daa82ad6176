#include "Ui/Screens/BootScreenPresenter.h"

#include "Contexts/ContextBase.h"
#include "Extensions/MiniGameTypeExtensions.h"
#include "Game/Core/IMiniGameLevelData.h"
#include "Game/Modules/Main/BootGameState.h"
#include "Services/GameStateService/IGameStateService.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace parlor {

void BootScreenPresenter::SetView(engine::GameObject* screen, engine::Text* status) {
    _screen = screen;
    _status = status;
}

void BootScreenPresenter::Init(ContextBase& context) {
    _gameStateService = &context.GetService<IGameStateService>();
    _stateExited = _gameStateService->StateExited().Connect([this](GameStateType exited) {
        if (exited != GameStateType::Boot) return;
        if (auto* screen = _screen.Get()) screen->SetActive(false);
    });
}

engine::Task<void> BootScreenPresenter::TransitionToMain() {
    while (_gameStateService->IsTransitioning()) co_await engine::NextFrame();
    GameStateType target = GameStateType::Main;
    if (BootGameState::IsUsingLevelEditor)
        if (auto level = _gameStateService->LevelToPlay()) target = MiniGameTypeExtensions::ToGameStateType(level->Minigame());
    co_await _gameStateService->ChangeState(target);
}

void BootScreenPresenter::ShowStartupError(const std::string& code) {
    _startupError = code;
    if (auto* status = _status.Get()) status->SetText(std::string(ErrorText) + "\n(" + code + ")");
}

bool BootScreenPresenter::IsScreenShown() const {
    auto* screen = _screen.Get();
    return screen && screen->ActiveSelf();
}

}  // namespace parlor
