/*
 * Builds one presenter around the referenced view and publishes that same shared object under
 * three types, so every one of those lookups reaches the same sounds. Register has to run before
 * Init, which uses both the presenter and the context pointer stored there.
 */
#include "Game/Minigames/TileSort/Audio/TileSortAudioInstaller.h"

#include "Game/Minigames/TileSort/Audio/TileSortAudioView.h"
#include "Services/LocatorService/ServiceLocatorExtensions.h"

namespace parlor::tilesort {

void TileSortAudioInstaller::Register(ContextBase& context) {
    _context = &context;
    _presenter = std::make_shared<TileSortAudioPresenter>(tileSortAudioView.Get());
    ServiceLocatorExtensions::RegisterAsSceneService<TileSortAudioPresenter>(*this, _presenter);
    ServiceLocatorExtensions::RegisterAsSceneService<ITileMatchAudio>(*this, _presenter);
    ServiceLocatorExtensions::RegisterAsSceneService<IBoardItemAudio>(*this, _presenter);
}

void TileSortAudioInstaller::Init() {
    ServiceInstallerBase::Init();
    _presenter->Init(*_context);
}

}  // namespace parlor::tilesort
