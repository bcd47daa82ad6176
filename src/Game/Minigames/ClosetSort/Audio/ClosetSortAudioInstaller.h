#pragma once

#include <memory>

#include "Game/Minigames/ClosetSort/Audio/ClosetSortAudioPresenter.h"
#include "Services/LocatorService/ServiceInstallerBase.h"
#include "engine/core/Ref.h"

namespace parlor::closetsort {

class ClosetSortAudioView;

// Registers closet sort's sound presenter as a scene service over the scene's audio view.
class ClosetSortAudioInstaller : public ServiceInstallerBase {
public:
    void Register(ContextBase& context) override;
    void Init() override;

    engine::Ref<ClosetSortAudioView> closetSortAudioView;
    ClosetSortAudioPresenter* Presenter() const { return _presenter.get(); }

private:
    ContextBase* _context = nullptr;
    std::shared_ptr<ClosetSortAudioPresenter> _presenter;
};

}  // namespace parlor::closetsort
