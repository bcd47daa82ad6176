#pragma once

#include "engine/core/Component.h"

namespace parlor {

class ContextBase;

// Creates or takes services and registers them for a context, which then calls Init, Activate
// and, when it is disposed, DeInit.
class ServiceInstallerBase : public engine::Component {
public:
    virtual void Register(ContextBase& context) = 0;
    virtual void DeInit() { _initialized = false; }
    virtual void Init() {
        OnInit();
        _initialized = true;
    }
    virtual void Activate() {}

    bool IsInitialized() const { return _initialized; }

protected:
    ServiceInstallerBase() { _receivesUpdates = false; }
    virtual void OnInit() {}
    void OnDestroy() override {
        if (_initialized) DeInit();
    }

private:
    bool _initialized = false;
};

}  // namespace parlor
