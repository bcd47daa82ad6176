/*
 * Builds the main-menu audio component in Register and passes Init and Activate on to it. Register
 * must run first, because Init uses both the context and the component stored there.
 */
#include "Services/AudioService/MetaWrqMainScreenAudioInstaller.h"

#include "Services/LocatorService/ServiceLocatorExtensions.h"

namespace parlor {

void MetaWrqMainScreenAudioInstaller::Register(ContextBase& context) {
    _context = &context;
    // The constructor throws if SetConfig has not supplied an asset.
    _presenter = std::make_shared<MetaWrqMainScreenAudioPresenter>(_cfg);
    ServiceLocatorExtensions::RegisterAsSceneService<MetaWrqMainScreenAudioPresenter>(*this, _presenter);
}

void MetaWrqMainScreenAudioInstaller::Init() {
    ServiceInstallerBase::Init();
    _presenter->Init(*_context);
}

void MetaWrqMainScreenAudioInstaller::Activate() {
    ServiceInstallerBase::Activate();
    _presenter->Activate();
}

}  // namespace parlor
