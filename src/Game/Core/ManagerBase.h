#pragma once

namespace parlor {

class ContextBase;

// Base of the plain (non-component) services of a scene, created and registered by an installer
// of the scene's context.
class ManagerBase {
public:
    virtual ~ManagerBase() = default;

    // Stores the context, then resolves the services.
    virtual void Init(ContextBase& context) {
        Context = &context;
        ResolveServices();
    }
    virtual void Activate() {}
    virtual void ResolveServices() {}
    virtual void DeInit() {}

protected:
    ContextBase* Context = nullptr;
};

}  // namespace parlor
