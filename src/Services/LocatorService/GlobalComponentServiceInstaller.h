#pragma once

#include <type_traits>

#include "Services/LocatorService/ServiceInstallerBase.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

namespace parlor {

// Registers a service component set by the scene builder in the global locator under
// TInterface; at Init it moves the service's object out of the scene so it survives scene loads.
template <class TInterface, class TImplementation = TInterface>
class GlobalComponentServiceInstaller : public ServiceInstallerBase {
    static_assert(std::is_base_of_v<engine::Component, TImplementation>, "the service must be a component");
    static_assert(std::is_base_of_v<TInterface, TImplementation>, "the service must be a TInterface");

public:
    void SetService(TImplementation* service) { _service = service; }
    TImplementation* Service() const { return _service.Get(); }

    void Register(ContextBase&) override { ServiceLocator::Global().Register<TInterface>(static_cast<TInterface&>(*_service)); }

protected:
    void OnInit() override {
        engine::GameObject& object = _service->GetGameObject();
        object.SetParent(nullptr);
        object.GetEngine().Scenes().DontDestroyOnLoad(object);
        ServiceInstallerBase::OnInit();
    }

    engine::Ref<TImplementation> _service;
};

}  // namespace parlor
