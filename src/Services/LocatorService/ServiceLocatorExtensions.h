#pragma once

#include <memory>

#include "Services/LocatorService/ServiceLocator.h"

namespace parlor {

// Lookup and registration from any component. GetService and TryGetService start at the
// locator of the caller's scene (object locators are skipped); only GetLocalService starts at
// the nearest object locator on the caller's object or its ancestors.
class ServiceLocatorExtensions {
public:
    // std::invalid_argument "ServiceLocator.Get: Service of type ... not registered" when missing.
    template <class T>
    static T& GetService(const engine::Component& caller) {
        T* service = nullptr;
        ServiceLocator::ForSceneOf(caller).Get(service);
        return *service;
    }
    template <class T>
    static T* TryGetService(const engine::Component& caller) {
        return ServiceLocator::ForSceneOf(caller).TryGet<T>();
    }
    template <class T>
    static T& GetLocalService(const engine::Component& caller) {
        T* service = nullptr;
        ServiceLocator::For(caller).Get(service);
        return *service;
    }

    // Each registers under the type given first: the service's own class or its interface.
    template <class TRegistered, class TImplementation>
        requires(!detail::IsSharedPtr<TImplementation>)
    static void RegisterAsGlobalService(TImplementation& service) {
        ServiceLocator::Global().Register<TRegistered>(service);
    }
    template <class TRegistered, class TImplementation>
    static void RegisterAsGlobalService(std::shared_ptr<TImplementation> service) {
        ServiceLocator::Global().Register<TRegistered>(std::shared_ptr<TRegistered>(std::move(service)));
    }

    template <class T, class TImplementation>
        requires(!detail::IsSharedPtr<TImplementation>)
    static void RegisterAsSceneService(const engine::Component& caller, TImplementation& service) {
        ServiceLocator::ForSceneOf(caller).Register<T>(service);
    }
    template <class T, class TImplementation>
    static void RegisterAsSceneService(const engine::Component& caller, std::shared_ptr<TImplementation> service) {
        ServiceLocator::ForSceneOf(caller).Register<T>(std::shared_ptr<T>(std::move(service)));
    }
    template <class T>
    static void UnregisterAsSceneService(const engine::Component& caller) {
        ServiceLocator::ForSceneOf(caller).Unregister<T>();
    }
    template <class T, class TImplementation>
        requires(!detail::IsSharedPtr<TImplementation>)
    static void RegisterAsObjectService(const engine::Component& caller, TImplementation& service) {
        ServiceLocator::For(caller).Register<T>(service);
    }
};

}  // namespace parlor
