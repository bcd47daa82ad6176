#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "Framework/Vantor/Services/VTService.h"
#include "Utilities/TypeName.h"
#include "engine/core/Object.h"

namespace parlor {

namespace detail {
template <class T>
inline constexpr bool IsSharedPtr = false;
template <class T>
inline constexpr bool IsSharedPtr<std::shared_ptr<T>> = true;
}  // namespace detail

// The table of one service locator: at most one service per type, looked up by exactly the type
// it was registered under. Engine objects (components) are held weakly and read as missing once
// destroyed; plain services passed as shared_ptr are kept alive by the table.
class ServiceManager {
public:
    // Logs "ServiceManager.Register: ... already registered" and keeps the first when `T` is
    // taken.
    template <class T>
        requires(!detail::IsSharedPtr<std::remove_cv_t<T>>)
    void Register(T& service) {
        Add(typeid(T), Entry{static_cast<void*>(std::addressof(service)), nullptr, LifeOf(service)});
    }
    template <class T>
    void Register(std::shared_ptr<T> service) {
        if (!service) throw std::invalid_argument("ServiceManager.Register: null service");
        T& ref = *service;
        Add(typeid(T), Entry{static_cast<void*>(std::addressof(ref)), std::move(service), LifeOf(ref)});
    }
    // For types known only at run time: `type` must be the service's concrete class or its
    // interface, else std::invalid_argument "Type of service does not match type of service
    // interface" and nothing is registered.
    void Register(std::type_index type, VTService<>& service);
    // For an object known only by its run-time class: `object` points at the whole object of
    // class `type` (as dynamic_cast<void*> gives it), and the table keeps it alive.
    void Register(std::type_index type, std::shared_ptr<void> object);

    template <class T>
    void Unregister() {
        Unregister(typeid(T));
    }
    // Logs "ServiceManager.Unregister: ... is not registered" when `type` has no entry.
    void Unregister(std::type_index type);

    template <class T>
    T* TryGet() const {
        return static_cast<T*>(Find(typeid(T)));
    }
    template <class T>
    T& Get() const {
        if (T* service = TryGet<T>()) return *service;
        throw std::invalid_argument("ServiceManager.Get: Service of type " + FullTypeName<T>() + " not registered");
    }
    // The service under `type` as a pointer to that type, or null.
    void* Find(std::type_index type) const;
    bool Contains(std::type_index type) const { return Find(type) != nullptr; }

    void ClearAll() { _services.clear(); }
    std::size_t Count() const;

private:
    struct Entry {
        void* pointer;                               // already converted to the registered type
        std::shared_ptr<void> owner;                 // set for services the table keeps alive
        std::shared_ptr<engine::LifeToken> life;     // set for engine objects
        bool Alive() const { return !life || life->alive; }
    };

    template <class T>
    static std::shared_ptr<engine::LifeToken> LifeOf(T& service) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (auto* object = dynamic_cast<const engine::Object*>(&service)) return object->Life();
        }
        return nullptr;
    }
    void Add(std::type_index type, Entry entry);

    std::unordered_map<std::type_index, Entry> _services;
};

}  // namespace parlor
