#pragma once

#include <memory>

#include "Services/AudioService/MetaWrqGameScreenAudioService.h"
#include "Services/LocatorService/ServiceInstallerBase.h"

namespace parlor {

// Creates a mini-game scene's audio component with its clip asset, registers it as a scene service under its
// own type, and initialises and activates it with the context.
class MetaWrqGameScreenAudioInstaller : public ServiceInstallerBase {
public:
    // Set by the scene.
    void SetConfig(std::shared_ptr<const MetaWrqGameScreenAudioClipsScriptable> cfg) { _cfg = std::move(cfg); }
    MetaWrqGameScreenAudioService* Presenter() const { return _presenter.get(); }

    void Register(ContextBase& context) override;
    void Init() override;
    void Activate() override;

private:
    std::shared_ptr<const MetaWrqGameScreenAudioClipsScriptable> _cfg;
    ContextBase* _context = nullptr;
    std::shared_ptr<MetaWrqGameScreenAudioService> _presenter;
};

}  // namespace parlor
