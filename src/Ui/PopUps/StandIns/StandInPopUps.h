#pragma once

#include <functional>
#include <memory>

#include "Game/Core/MiniGameType.h"
#include "Ui/PopUps/LevelResultPopUpConfig.h"
#include "Ui/PopUps/StandIns/StandInPopUpPresenter.h"
#include "engine/async/Task.h"

namespace engine {
class TemplateRegistry;
class Transform;
}  // namespace engine

namespace parlor {

class ContextBase;
class ICommand;
class IUiManagerService;
class MinigameConfig;

// The least stand-ins of the popups the level flow, the main menu and the HUD open before the
// designed ones exist, each under its real screen id. Every opener builds its presenter here, so
// a designed popup replaces one factory and one registration line.
struct StandInPopUps {
    static std::shared_ptr<StandInPopUpPresenter> RecipeSelection(ContextBase& context, MiniGameType miniGame);


    static void RegisterTemplates(engine::TemplateRegistry& templates);
    static void RegisterScreens(IUiManagerService& screens);
};

}  // namespace parlor
