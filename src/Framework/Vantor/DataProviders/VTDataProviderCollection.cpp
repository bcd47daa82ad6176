/*
 * Takes the providers through registration, service resolution and container refreshes in creation
 * order.
 */
#include "Framework/Vantor/DataProviders/VTDataProviderCollection.h"

namespace parlor {

void VTDataProviderCollection::RegisterDataProviders(ServiceLocator& locator) const {
    // registerIn is the RegisterAs instance picked in Create, which restores the concrete class
    // behind the base pointer.
    for (const Entry& entry : _entries) entry.registerIn(locator, entry.provider);
}

void VTDataProviderCollection::ResolveServices(ContextBase& context) {
    for (const Entry& entry : _entries) entry.provider->ResolveServices(context);
    // Must precede the call below, which otherwise returns at once.
    _servicesResolved = true;
    // A container set before now must not be missed.
    UpdateContainers();
}

void VTDataProviderCollection::UpdateContainers() {
    if (!_servicesResolved) return;
    for (const Entry& entry : _entries) entry.provider->UpdateContainers();
}

}  // namespace parlor
