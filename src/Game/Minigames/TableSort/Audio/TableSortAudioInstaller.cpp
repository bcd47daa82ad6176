/*
 * Creates one sound presenter around the scene's audio view and offers that same object under
 * three service types. Register must run before Init, which uses the context and the presenter
 * that Register stored.
 */
#include "Game/Minigames/TableSort/Audio/TableSortAudioInstaller.h"

#include "Game/Minigames/TableSort/Audio/TableSortAudioView.h"
#include "Services/LocatorService/ServiceLocatorExtensions.h"

namespace parlor::tablesort {

void TableSortAudioInstaller::Register(ContextBase& context) {
    _context = &context;
    _presenter = std::make_shared<TableSortAudioPresenter>(tableSortAudioView.Get());
    ServiceLocatorExtensions::RegisterAsSceneService<TableSortAudioPresenter>(*this, _presenter);
    ServiceLocatorExtensions::RegisterAsSceneService<IMatchAudio>(*this, *_presenter);
    ServiceLocatorExtensions::RegisterAsSceneService<IBoardItemAudio>(*this, *_presenter);
}

// The presenter gets its context here, not in Register, because its own Init looks up the audio
// service.
void TableSortAudioInstaller::Init() {
    ServiceInstallerBase::Init();
    _presenter->Init(*_context);
}

}  // namespace parlor::tablesort
