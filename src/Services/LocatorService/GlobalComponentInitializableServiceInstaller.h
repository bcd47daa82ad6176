/*
 * Adds an Init call on the service to the component installer's OnInit, requiring only the
 * implementation, not TInterface, to be initialisable.
 */
#pragma once

#include <type_traits>

#include "Services/LocatorService/GlobalComponentServiceInstaller.h"
#include "Services/LocatorService/IInitializableService.h"

namespace parlor {

// A global component installer that also initialises its service before moving it.
template <class TInterface, class TImplementation = TInterface>
class GlobalComponentInitializableServiceInstaller : public GlobalComponentServiceInstaller<TInterface, TImplementation> {
    static_assert(std::is_base_of_v<IInitializableService, TImplementation>, "the service must be an IInitializableService");

protected:
    void OnInit() override {
        // Runs while the object still has its original parent and scene; SetService must have
        // supplied the component by now.
        static_cast<IInitializableService&>(*this->_service).Init();
        GlobalComponentServiceInstaller<TInterface, TImplementation>::OnInit();
    }
};

}  // namespace parlor
