/*
 * Creates the sound presenter and publishes it in Register, then starts it in Init. Register must
 * run first, since Init dereferences both the context and the presenter it stores.
 */
#include "Game/Minigames/ColumnSort/Audio/ColumnSortAudioInstaller.h"

#include "Game/Minigames/ColumnSort/Audio/ColumnSortAudioView.h"
#include "Services/LocatorService/ServiceLocatorExtensions.h"

namespace parlor::columnsort {

void ColumnSortAudioInstaller::Register(ContextBase& context) {
    _context = &context;
    _presenter = std::make_shared<ColumnSortAudioPresenter>(columnSortAudioView.Get());
    ServiceLocatorExtensions::RegisterAsSceneService<ColumnSortAudioPresenter>(*this, _presenter);
}

void ColumnSortAudioInstaller::Init() {
    ServiceInstallerBase::Init();
    _presenter->Init(*_context);
}

}  // namespace parlor::columnsort
