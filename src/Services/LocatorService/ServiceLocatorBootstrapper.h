#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace parlor {

class ServiceLocator;

// Sits next to a ServiceLocator and gives it its role; bootstraps once, when it wakes or earlier
// when a lookup needs it.
class ServiceLocatorBootstrapper : public engine::Component {
public:
    // The locator of this object; one is added when the object has none.
    ServiceLocator* Container();
    void BootstrapOnDemand();
    bool HasBeenBootstrapped() const { return _hasBeenBootstrapped; }

protected:
    ServiceLocatorBootstrapper() { _receivesUpdates = false; }
    void Awake() override { BootstrapOnDemand(); }
    virtual void Bootstrap() = 0;

private:
    engine::Ref<ServiceLocator> _container;
    bool _hasBeenBootstrapped = false;
};

}  // namespace parlor
