#pragma once

#include "Services/LocatorService/IInitializableWithContextService.h"

namespace parlor {

class ContextBase;

// Base of the plain (non-component) services of a mini-game scene: game and view managers, the
// camera manager, booster and audio managers. Its installer initialises it with the scene's
// context, then activates it; every lookup goes through that context.
class ManagerBase : public IInitializableWithContextService {
public:
    ~ManagerBase() override = default;

    // Stores the context, then resolves the services.
    void Init(ContextBase& context) override {
        Context = &context;
        ResolveServices();
    }
    void Activate() override {}
    virtual void ResolveServices() {}
    void DeInit() override {}

protected:
    ContextBase* Context = nullptr;
};

}  // namespace parlor
