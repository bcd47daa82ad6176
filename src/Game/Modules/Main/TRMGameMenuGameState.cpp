/*
 * Sets the pile's gravity before the base pre-loads or enters the scene, and the standard one when
 * it is unloaded or left.
 */
#include "Game/Modules/Main/TRMGameMenuGameState.h"

#include "engine/physics/Physics.h"

namespace parlor {

engine::Task<void> TRMGameMenuGameState::OnPreload() {
    engine::Physics::SetGravity(PileGravity);
    co_await GameMenuGameStateBase::OnPreload();
}

engine::Task<void> TRMGameMenuGameState::Unload() {
    co_await GameMenuGameStateBase::Unload();
    engine::Physics::SetGravity(StandardGravity);
}

engine::Task<void> TRMGameMenuGameState::OnEnter() {
    // Set again, so that entering does not rely on an earlier OnPreload.
    engine::Physics::SetGravity(PileGravity);
    co_await GameMenuGameStateBase::OnEnter();
}

engine::Task<void> TRMGameMenuGameState::OnExit() {
    engine::Physics::SetGravity(StandardGravity);
    co_await GameStateSceneBase::OnExit();
}

}  // namespace parlor
