#include "Game/Modules/Main/MainMenuGameState.h"

#include "Contexts/ContextBase.h"

namespace parlor {

MainMenuGameState::MainMenuGameState(ContextBase& context) : _serviceContext(&context) {}

}  // namespace parlor
