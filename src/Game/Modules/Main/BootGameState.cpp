#include "Game/Modules/Main/BootGameState.h"

namespace parlor {

engine::Task<void> BootGameState::OnEnter() {
    _isInitialized = false;
    co_await InitializeBootServices();
    _isInitialized = true;
}

engine::Task<void> BootGameState::InitializeBootServices() { co_return; }

}  // namespace parlor
