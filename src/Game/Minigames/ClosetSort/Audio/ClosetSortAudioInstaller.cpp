/*
 * Builds the presenter over the scene's audio view in Register and initialises it in Init;
 * Register must run first, because Init dereferences both the presenter and the context stored
 * there.
 */
#include "Game/Minigames/ClosetSort/Audio/ClosetSortAudioInstaller.h"

#include "Game/Minigames/ClosetSort/Audio/ClosetSortAudioView.h"
#include "Services/LocatorService/ServiceLocatorExtensions.h"

namespace parlor::closetsort {

void ClosetSortAudioInstaller::Register(ContextBase& context) {
    _context = &context;
    _presenter = std::make_shared<ClosetSortAudioPresenter>(closetSortAudioView.Get());
    ServiceLocatorExtensions::RegisterAsSceneService<ClosetSortAudioPresenter>(*this, _presenter);
}

void ClosetSortAudioInstaller::Init() {
    ServiceInstallerBase::Init();
    _presenter->Init(*_context);
}

}  // namespace parlor::closetsort
