/*
 * Builds the mini-game scene's audio component in Register, then forwards Init and Activate to it.
 * Register has to come first, since it sets the context and the component that Init dereferences.
 */
#include "Services/AudioService/MetaWrqGameScreenAudioInstaller.h"

#include "Services/LocatorService/ServiceLocatorExtensions.h"

namespace parlor {

void MetaWrqGameScreenAudioInstaller::Register(ContextBase& context) {
    _context = &context;
    // With no config set, the constructor throws here, before anything is registered.
    _presenter = std::make_shared<MetaWrqGameScreenAudioService>(_cfg);
    ServiceLocatorExtensions::RegisterAsSceneService<MetaWrqGameScreenAudioService>(*this, _presenter);
}

void MetaWrqGameScreenAudioInstaller::Init() {
    ServiceInstallerBase::Init();
    _presenter->Init(*_context);
}

void MetaWrqGameScreenAudioInstaller::Activate() {
    ServiceInstallerBase::Activate();
    _presenter->Activate();
}

}  // namespace parlor
