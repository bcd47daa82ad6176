#pragma once

#include <memory>

#include "Game/Minigames/LiquidSort/Audio/LiquidSortAudioPresenter.h"
#include "Services/LocatorService/ServiceInstallerBase.h"
#include "engine/core/Ref.h"

namespace parlor::liquidsort {

class LiquidSortAudioView;

// Registers liquid sort's sound presenter as a scene service over the scene's audio view.
class LiquidSortAudioInstaller : public ServiceInstallerBase {
public:
    void Register(ContextBase& context) override;
    void Init() override;

    engine::Ref<LiquidSortAudioView> liquidSortAudioView;
    LiquidSortAudioPresenter* Presenter() const { return _presenter.get(); }

private:
    ContextBase* _context = nullptr;
    std::shared_ptr<LiquidSortAudioPresenter> _presenter;
};

}  // namespace parlor::liquidsort
