#pragma once

#include "Services/LocatorService/ServiceInstallerBase.h"
#include "engine/core/Ref.h"

namespace parlor {

class ContextBase;

// The main-menu scene's installer: once the scene's context has registered its screens, it opens
// the main-menu screen through the screen stack; when the scene is hidden it closes it again.
class MultiGameplayMainMenuScreenInstaller final : public ServiceInstallerBase {
public:
    void Register(ContextBase& context) override { _context = &context; }
    void Activate() override;
    void DeInit() override;

private:
    engine::Ref<ContextBase> _context;
};

}  // namespace parlor
