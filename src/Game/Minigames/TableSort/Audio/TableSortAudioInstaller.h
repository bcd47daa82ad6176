#pragma once

#include <memory>

#include "Game/Minigames/TableSort/Audio/TableSortAudioPresenter.h"
#include "Services/LocatorService/ServiceInstallerBase.h"
#include "engine/core/Ref.h"

namespace parlor::tablesort {

class TableSortAudioView;

// Registers table sort's sound presenter in the scene under its own type, IMatchAudio and
// IBoardItemAudio. The scene lists it before the game installer, so the presenter is there when
// the board manager and the item views resolve it.
class TableSortAudioInstaller : public ServiceInstallerBase {
public:
    void Register(ContextBase& context) override;
    void Init() override;

    engine::Ref<TableSortAudioView> tableSortAudioView;
    TableSortAudioPresenter* Presenter() const { return _presenter.get(); }

private:
    ContextBase* _context = nullptr;
    std::shared_ptr<TableSortAudioPresenter> _presenter;
};

}  // namespace parlor::tablesort
