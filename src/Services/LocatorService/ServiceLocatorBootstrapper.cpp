/*
 * Finds or adds the locator beside the bootstrapper and runs the derived class's setup at most
 * once.
 */
#include "Services/LocatorService/ServiceLocatorBootstrapper.h"

#include "Services/LocatorService/ServiceLocator.h"
#include "engine/core/GameObject.h"

namespace parlor {

ServiceLocator* ServiceLocatorBootstrapper::Container() {
    if (!_container) _container = GetGameObject().GetOrAddComponent<ServiceLocator>();
    return _container.Get();
}

void ServiceLocatorBootstrapper::BootstrapOnDemand() {
    if (_hasBeenBootstrapped) return;
    // Set before the call, so a nested request returns at once.
    _hasBeenBootstrapped = true;
    Bootstrap();
}

}  // namespace parlor
