#pragma once

#include <type_traits>

#include "Services/LocatorService/SceneServiceInstallerBase.h"
#include "Services/LocatorService/ServiceLocatorExtensions.h"
#include "engine/core/Ref.h"

namespace parlor {

// Registers a service component set by the scene builder in the locator of the installer's
// scene under TInterface, then runs OnInit; Init runs OnInit once more.
template <class TInterface, class TImplementation = TInterface>
class SceneComponentServiceInstaller : public SceneServiceInstallerBase {
    static_assert(std::is_base_of_v<engine::Component, TImplementation>, "the service must be a component");
    static_assert(std::is_base_of_v<TInterface, TImplementation>, "the service must be a TInterface");

public:
    void SetService(TImplementation* service) { _service = service; }
    TImplementation* Service() const { return _service.Get(); }

    void Register(ContextBase&) override {
        ServiceLocatorExtensions::RegisterAsSceneService<TInterface>(*this, static_cast<TInterface&>(*_service));
        OnInit();
    }

protected:
    engine::Ref<TImplementation> _service;
};

}  // namespace parlor
