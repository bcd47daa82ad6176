#pragma once

#include <memory>
#include <stdexcept>
#include <typeindex>
#include <typeinfo>

#include "Services/LocatorService/ServiceManager.h"
#include "Utilities/TypeName.h"
#include "engine/core/Component.h"

namespace engine {
class Scene;
}

namespace parlor {

// A registry of services by type, at three levels: the one global locator (created on first use,
// kept across scene loads), at most one locator per scene, and object locators that answer for
// their object and its children. A lookup walks from a locator to the object locators of its
// ancestors, then the scene locator, and ends at the global one. Main thread only.
class ServiceLocator : public engine::Component {
public:
    static constexpr const char* k_globalServiceLocatorName = "ServiceLocator [Global]";

    ServiceLocator() { _receivesUpdates = false; }

    // The global locator: the first ServiceLocatorGlobal among the loaded objects, else a new
    // object "ServiceLocator [Global]" that survives scene loads.
    static ServiceLocator& Global();
    // The locator of the component's scene (bootstrapped on demand), else the global one.
    static ServiceLocator& ForSceneOf(const engine::Component& component);
    // The nearest locator on the component's object or its ancestors, else ForSceneOf.
    static ServiceLocator& For(const engine::Component& component);
    static ServiceLocator& ForScene(const engine::Scene& scene);
    // The scene's own locator, or null (no fall-back).
    static ServiceLocator* GetSceneLocator(const engine::Scene& scene);
    // Forgets the global locator and the scene table; runs before the first scene is built.
    static void ResetStatics();

    template <class T>
    ServiceLocator& Register(T& service) {
        _services.Register<T>(service);
        return *this;
    }
    template <class T>
    ServiceLocator& Register(std::shared_ptr<T> service) {
        _services.Register<T>(std::move(service));
        return *this;
    }
    ServiceLocator& Register(std::type_index type, VTService<>& service) {
        _services.Register(type, service);
        return *this;
    }
    // An object known only by its run-time class `type`; see ServiceManager.
    ServiceLocator& Register(std::type_index type, std::shared_ptr<void> object) {
        _services.Register(type, std::move(object));
        return *this;
    }
    template <class T>
    ServiceLocator& Unregister() {
        _services.Unregister<T>();
        return *this;
    }
    ServiceLocator& Unregister(std::type_index type) {
        _services.Unregister(type);
        return *this;
    }

    // Along the chain; std::invalid_argument when no locator holds `T`.
    template <class T>
    ServiceLocator& Get(T*& service) {
        service = static_cast<T*>(Resolve(typeid(T)));
        if (!service) throw std::invalid_argument("ServiceLocator.Get: Service of type " + FullTypeName<T>() + " not registered");
        return *this;
    }
    template <class T>
    T& Get() {
        if (T* service = static_cast<T*>(Resolve(typeid(T)))) return *service;
        throw std::invalid_argument("Could not resolve type '" + FullTypeName<T>() + "'.");
    }
    template <class T>
    bool TryGet(T*& service) {
        service = static_cast<T*>(Resolve(typeid(T)));
        return service != nullptr;
    }
    template <class T>
    T* TryGet() {
        return static_cast<T*>(Resolve(typeid(T)));
    }

    void ClearAllServices() { _services.ClearAll(); }
    ServiceManager& Services() { return _services; }
    const ServiceManager& Services() const { return _services; }

    // This locator's own table only.
    template <class T>
    bool TryGetService(T*& service) const {
        service = _services.TryGet<T>();
        return service != nullptr;
    }
    // The next locator of the chain; false for the global locator.
    bool TryGetNextInHierarchy(ServiceLocator*& container);
    void ConfigureAsGlobal(bool dontDestroyOnLoad);
    void ConfigureForScene();

protected:
    void OnDestroy() override;

private:
    void* Resolve(std::type_index type);

    ServiceManager _services;
};

}  // namespace parlor
