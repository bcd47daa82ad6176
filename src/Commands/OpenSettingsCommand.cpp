#include "Commands/OpenSettingsCommand.h"

#include "Contexts/ContextBase.h"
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
    if (screenId) UiManagerService().OpenScreen(screenId, StandInPopUps::Settings(*context, screenId));
    return engine::Task<void>::CompletedTask();
}

}  // namespace parlor
