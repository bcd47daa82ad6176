/*
 * Picks a settings window from the settings type and the current switcher state, then opens it
 * with the presenter that belongs to it. WindowId makes the choice and execution asks it once, so
 * the id tested for being open, the id opened and the presenter agree. The choice for a level
 * needs the provider from ResolveServices, which must have run first.
 */
#include "Commands/OpenSettingsCommand.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "Contexts/ContextBase.h"
#include "Extensions/UiManagerExtensions.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/PopUps/Settings/GameMenuSettingsPopUpPresenter.h"
#include "Ui/PopUps/Settings/MainMenuSettingsPopUpPresenter.h"
#include "Ui/PopUps/Settings/SettingsGameplayPresenter.h"
#include "Ui/Screens/ScreenIds.h"

namespace parlor {

void OpenSettingsCommand::ResolveServices() {
    // Without a context the provider stays null, and WindowId then gives null for the game menu.
    if (ContextBase* context = Context()) _levelProgressionProvider = &context->GetService<LevelProgressionDataProvider>();
}

const char* OpenSettingsCommand::WindowId() {
    if (_settingsType == SettingsType::MainMenu) return ScreenIds::MainMenuSettingsPopUp;
    if (_settingsType != SettingsType::GameMenu) return nullptr;
    if (!_levelProgressionProvider) return nullptr;
    // Read anew on each call, so two calls may give different ids when the switcher is turned on
    // or off in between.
    return _levelProgressionProvider->IsSwidgetEnabled() ? ScreenIds::GameMenuSettingsScreen : ScreenIds::GameMenuSettingsPopUp;
}

engine::Task<void> OpenSettingsCommand::ExecuteCommandAsync() {
    ContextBase* context = Context();
    if (!context) return engine::Task<void>::CompletedTask();
    const char* screenId = WindowId();
    // Already open: nothing to do. Any other refusal faults, so the opener can tell the player.
    if (!screenId || UiManagerService().IsWindowOpen(screenId)) return engine::Task<void>::CompletedTask();
    bool opened = false;
    // Ids are compared by address, not by text. This relies on WindowId returning these same
    // ScreenIds constants.
    if (screenId == ScreenIds::MainMenuSettingsPopUp)
        opened = UiManagerExtensions::TryOpenScreen(UiManagerService(), screenId, std::make_shared<MainMenuSettingsPopUpPresenter>(*context));
    else if (screenId == ScreenIds::GameMenuSettingsScreen)
        opened = UiManagerExtensions::TryOpenScreen(UiManagerService(), screenId, std::make_shared<SettingsGameplayPresenter>(*context));
    else
        opened = UiManagerExtensions::TryOpenScreen(UiManagerService(), screenId, std::make_shared<GameMenuSettingsPopUpPresenter>(*context));
    if (!opened) throw std::runtime_error(std::string("[OpenSettingsCommand] ") + screenId + " did not open");
    return engine::Task<void>::CompletedTask();
}

}  // namespace parlor
