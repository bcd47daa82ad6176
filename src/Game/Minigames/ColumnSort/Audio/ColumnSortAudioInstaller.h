#pragma once

#include <memory>

#include "Game/Minigames/ColumnSort/Audio/ColumnSortAudioPresenter.h"
#include "Services/LocatorService/ServiceInstallerBase.h"
#include "engine/core/Ref.h"

namespace parlor::columnsort {

class ColumnSortAudioView;

// Registers column sort's sound presenter as a scene service over the scene's audio view.
class ColumnSortAudioInstaller : public ServiceInstallerBase {
public:
    void Register(ContextBase& context) override;
    void Init() override;

    engine::Ref<ColumnSortAudioView> columnSortAudioView;
    ColumnSortAudioPresenter* Presenter() const { return _presenter.get(); }

private:
    ContextBase* _context = nullptr;
    std::shared_ptr<ColumnSortAudioPresenter> _presenter;
};

}  // namespace parlor::columnsort
