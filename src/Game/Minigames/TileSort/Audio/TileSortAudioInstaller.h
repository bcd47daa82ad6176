#pragma once

#include <memory>

#include "Game/Minigames/TileSort/Audio/TileSortAudioPresenter.h"
#include "Services/LocatorService/ServiceInstallerBase.h"
#include "engine/core/Ref.h"

namespace parlor::tilesort {

class TileSortAudioView;

// Registers tile sort's sound presenter as a scene service, under its own type and the sound
// interfaces the tiles and the tray look up.
class TileSortAudioInstaller : public ServiceInstallerBase {
public:
    void Register(ContextBase& context) override;
    void Init() override;

    engine::Ref<TileSortAudioView> tileSortAudioView;

private:
    ContextBase* _context = nullptr;
    std::shared_ptr<TileSortAudioPresenter> _presenter;
};

}  // namespace parlor::tilesort
