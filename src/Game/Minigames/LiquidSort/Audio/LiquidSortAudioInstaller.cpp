/*
 * Creates the sound presenter over the scene's view and registers it as a scene service. Register
 * has to run before Init, which uses the context and the presenter stored there.
 */
#include "Game/Minigames/LiquidSort/Audio/LiquidSortAudioInstaller.h"

#include "Game/Minigames/LiquidSort/Audio/LiquidSortAudioView.h"
#include "Services/LocatorService/ServiceLocatorExtensions.h"

namespace parlor::liquidsort {

void LiquidSortAudioInstaller::Register(ContextBase& context) {
    _context = &context;
    _presenter = std::make_shared<LiquidSortAudioPresenter>(liquidSortAudioView.Get());
    ServiceLocatorExtensions::RegisterAsSceneService<LiquidSortAudioPresenter>(*this, _presenter);
}

void LiquidSortAudioInstaller::Init() {
    ServiceInstallerBase::Init();
    _presenter->Init(*_context);
}

}  // namespace parlor::liquidsort
