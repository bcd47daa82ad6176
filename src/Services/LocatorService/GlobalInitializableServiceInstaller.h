/*
 * Adds an Init call on the created service to the global installer's OnInit, so clients can use a
 * TInterface that has no Init.
 */
#pragma once

#include <type_traits>

#include "Services/LocatorService/GlobalServiceInstaller.h"
#include "Services/LocatorService/IInitializableService.h"

namespace parlor {

// A global installer whose service is initialised by the installer's Init.
template <class TInterface, class TImplementation = TInterface>
class GlobalInitializableServiceInstaller : public GlobalServiceInstaller<TInterface, TImplementation> {
    static_assert(std::is_base_of_v<IInitializableService, TImplementation>, "the service must be an IInitializableService");

protected:
    void OnInit() override {
        // Register has to run before this, since it is what creates `_service`.
        static_cast<IInitializableService&>(*this->_service).Init();
        GlobalServiceInstaller<TInterface, TImplementation>::OnInit();
    }
};

}  // namespace parlor
