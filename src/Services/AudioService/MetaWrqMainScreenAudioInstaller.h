#pragma once

#include <memory>

#include "Services/AudioService/MetaWrqMainScreenAudioPresenter.h"
#include "Services/LocatorService/ServiceInstallerBase.h"

namespace parlor {

// Creates the main-menu scene's audio component with its clip asset, registers it as a scene service under its
// own type, and initialises and activates it with the context.
class MetaWrqMainScreenAudioInstaller : public ServiceInstallerBase {
public:
    // Set by the scene.
    void SetConfig(std::shared_ptr<const MetaWrqMainScreenAudioClipsScriptable> cfg) { _cfg = std::move(cfg); }
    MetaWrqMainScreenAudioPresenter* Presenter() const { return _presenter.get(); }

    void Register(ContextBase& context) override;
    void Init() override;
    void Activate() override;

private:
    std::shared_ptr<const MetaWrqMainScreenAudioClipsScriptable> _cfg;
    ContextBase* _context = nullptr;
    std::shared_ptr<MetaWrqMainScreenAudioPresenter> _presenter;
};

}  // namespace parlor
