#include "Commands/OpenSettingsCommand.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "Contexts/ContextBase.h"
#include "Extensions/UiManagerExtensions.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/PopUps/StandIns/StandInPopUps.h"
#include "Ui/Screens/ScreenIds.h"

namespace parlor {

void OpenSettingsCommand::ResolveServices() {
    if (ContextBase* context = Context()) _levelProgressionProvider = &context->GetService<LevelProgressionDataProvider>();
}

engine::Task<void> OpenSettingsCommand::ExecuteCommandAsync() {
    ContextBase* context = Context();
    if (!context) return engine::Task<void>::CompletedTask();
    const char* screenId = nullptr;
    if (_settingsType == SettingsType::MainMenu)
        screenId = ScreenIds::MainMenuSettingsPopUp;
    else if (_settingsType == SettingsType::GameMenu)
        screenId = _levelProgressionProvider->IsSwidgetEnabled() ? ScreenIds::GameMenuSettingsScreen : ScreenIds::GameMenuSettingsPopUp;
    // Already open: nothing to do. Any other refusal faults, so the opener can tell the player.
    if (!screenId || UiManagerService().IsWindowOpen(screenId)) return engine::Task<void>::CompletedTask();
    if (!UiManagerExtensions::TryOpenScreen(UiManagerService(), screenId, StandInPopUps::Settings(*context, screenId)))
        throw std::runtime_error(std::string("[OpenSettingsCommand] ") + screenId + " did not open");
    return engine::Task<void>::CompletedTask();
}

}  // namespace parlor
