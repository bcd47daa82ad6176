#include "Game/Modules/Main/GameMenuGameStateBase.h"

#include "Commands/PreloadGameStateCommand.h"
#include "Game/Modules/Main/BootGameState.h"

namespace parlor {

engine::Task<void> GameMenuGameStateBase::OnEnter() {
    co_await GameStateSceneBase::OnEnter();
    if (BootGameState::IsUsingLevelEditor) co_return;
    // Runs alongside the level; nobody waits for it. The preload is asked for directly: a change
    // to Main would be refused now, as this entry is still part of a transition.
    PreloadGameStateCommand(GameStateType::Main).ExecuteAsync().Forget();
}

}  // namespace parlor
