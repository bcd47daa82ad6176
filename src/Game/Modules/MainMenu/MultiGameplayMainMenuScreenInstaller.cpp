/*
 * Opens the main-menu screen with a new presenter when the scene's installer is activated, and
 * closes the window stack when the installer is taken down. A menu that is already open is left
 * alone, so a repeated activation does not open a second one.
 */
#include "Game/Modules/MainMenu/MultiGameplayMainMenuScreenInstaller.h"

#include <memory>

#include "Contexts/ContextBase.h"
#include "Game/Modules/MainMenu/MultiGameplayMainMenuScreenPresenter.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Screens/ScreenIds.h"
#include "Utilities/Logging/ELog.h"

namespace parlor {

void MultiGameplayMainMenuScreenInstaller::Activate() {
    ContextBase* context = _context.Get();
    if (!context) return;
    auto& screens = context->GetService<IUiManagerService>();
    if (screens.IsWindowOpen(ScreenIds::MainMenu)) return;
    WindowCallbacks callbacks;
    callbacks.OnError = [] { ELog::LogError("[MultiGameplayMainMenuScreenInstaller] The main-menu screen did not open"); };
    screens.OpenScreen(ScreenIds::MainMenu, std::make_shared<MultiGameplayMainMenuScreenPresenter>(*context), std::move(callbacks));
}

void MultiGameplayMainMenuScreenInstaller::DeInit() {
    ServiceInstallerBase::DeInit();
    ContextBase* context = _context.Get();
    // Activate requires the UI service, but the teardown only tries for it, so a missing context
    // or service simply ends it here.
    IUiManagerService* screens = context ? context->TryGetService<IUiManagerService>() : nullptr;
    if (!screens) return;
    // The screens above the menu were opened from it, so they go with it.
    if (screens->IsWindowOpen(ScreenIds::MainMenu)) screens->CloseAllWindows();
}

}  // namespace parlor
