#include "Game/Core/Installers/GameInstallerBase.h"

#include <exception>
#include <ranges>

#include "Contexts/ContextBase.h"
#include "Game/Core/Tutorial/TutorialViewManagerBase.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "Utilities/Logging/ELog.h"

namespace parlor {

void GameInstallerBase::Register(ContextBase& context) {
    _context = &context;
    // A context may be initialised again after a dispose: the list starts afresh.
    _services.clear();
    _gameManager = nullptr;
    // The HUD screen fills the facade in; a scene without a HUD of its own gets an empty one.
    if (!ServiceLocator::ForSceneOf(*this).TryGet<GameMenuScreenPresenter>())
        ServiceLocatorExtensions::RegisterAsSceneService<GameMenuScreenPresenter>(*this, std::make_shared<GameMenuScreenPresenter>());
    CreateTutorialServices();
    CreateGameServices();
}

void GameInstallerBase::CreateTutorialServices() {
    if (TutorialViewManagerBase* tutorial = _tutorialViewManager.Get()) AddToInitList<TutorialViewManagerBase>(*tutorial);
}

void GameInstallerBase::Init() {
    ServiceInstallerBase::Init();
    ContextBase* context = _context.Get();
    if (!context) return;
    for (IInitializableWithContextService* service : _services) service->Init(*context);
}

void GameInstallerBase::Activate() {
    ServiceInstallerBase::Activate();
    for (IInitializableWithContextService* service : _services) service->Activate();
}

void GameInstallerBase::DeInit() {
    ServiceInstallerBase::DeInit();
    // Every service gets its tear-down, so none is left holding the scene's subscriptions.
    for (IInitializableWithContextService* service : std::views::reverse(_services)) {
        try {
            service->DeInit();
        } catch (const std::exception& error) {
            ELog::LogError(std::string("[GameInstallerBase] A service failed to de-initialise: ") + error.what());
        }
    }
    _services.clear();
}

}  // namespace parlor
