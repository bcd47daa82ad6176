/*
 * Drives a scene's services through register, init, activate, update and teardown. In each
 * start-up phase the installers go first and the context's own hook follows. One flag guards the
 * cycle: it blocks a second start, lets updates through and allows the teardown that clears it
 * again.
 */
#include "Contexts/ContextBase.h"

#include <ranges>

#include "Services/LocatorService/ServiceInstallerBase.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace parlor {

void ContextBase::SetServiceInstallers(const std::vector<ServiceInstallerBase*>& installers) {
    _services.assign(installers.begin(), installers.end());
}

void ContextBase::Initialize() {
    if (_isInitialized) return;
    AwakeAdHoc();

    // Every installer registers before the first Init, so an Init can look up services of a later
    // installer.
    for (auto& installer : _services) installer->Register(*this);
    RegisterServices();

    for (auto& installer : _services) installer->Init();
    InitServices();

    StartAdHoc();

    for (auto& installer : _services) installer->Activate();
    ActivateServices();

    // Set after the last phase, so UpdateAdHoc does not run on a half-started context.
    _isInitialized = true;
}

void ContextBase::Dispose() {
    if (!_isInitialized) return;
    DisposeAdHoc();
    // The reverse of the start order, so an installer is torn down before those it followed; one
    // already destroyed is skipped.
    for (auto& installer : std::views::reverse(_services))
        if (installer) installer->DeInit();
    if (ServiceLocator* locator = ServiceLocator::GetSceneLocator(GetGameObject().GetScene())) locator->ClearAllServices();
    _isInitialized = false;
}

void ContextBase::Start() {
    if (_autoInitializeOnStart) Initialize();
}

void ContextBase::Update(float) {
    // The passed frame time is ignored in favour of the unscaled one.
    if (_isInitialized) UpdateAdHoc(GetEngine().GetTime().UnscaledDeltaTime());
}

}  // namespace parlor
