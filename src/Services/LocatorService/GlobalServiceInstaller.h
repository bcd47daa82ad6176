#pragma once

#include <memory>
#include <type_traits>

#include "Services/LocatorService/ServiceInstallerBase.h"
#include "Services/LocatorService/ServiceLocator.h"

namespace parlor {

// Creates a plain service and registers it in the global locator under TInterface (by default
// the implementation's own class). The installer keeps the service.
template <class TInterface, class TImplementation = TInterface>
class GlobalServiceInstaller : public ServiceInstallerBase {
    static_assert(std::is_base_of_v<TInterface, TImplementation>, "the service must be a TInterface");

public:
    void Register(ContextBase&) override {
        _service = CreateService();
        DoRegister();
    }
    const std::shared_ptr<TImplementation>& Service() const { return _service; }

protected:
    virtual std::shared_ptr<TImplementation> CreateService() = 0;
    virtual void DoRegister() { ServiceLocator::Global().Register<TInterface>(std::shared_ptr<TInterface>(_service)); }

    std::shared_ptr<TImplementation> _service;
};

}  // namespace parlor
