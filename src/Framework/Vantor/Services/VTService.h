#pragma once

#include <optional>
#include <typeindex>
#include <typeinfo>

#include "engine/core/Component.h"

namespace parlor {

class ContextBase;

template <class TInterface = void>
class VTService;

// Base of every long-lived service: a component found by type through the service locators.
// A plain VTService<> is registered under its concrete class only; VTService<IFooService> is
// also an IFooService and is registered under that interface too.
template <>
class VTService<void> : public engine::Component {
public:
    // The interface the service is registered under besides its concrete class.
    virtual std::optional<std::type_index> InterfaceType() const { return std::nullopt; }
    // Resolve collaborators from `context` and prepare state; every service of the context is
    // registered before any Init runs.
    virtual void Init(ContextBase& context) = 0;
    // After every service of the context has run Init.
    virtual void Activate() = 0;
    // Once per frame from the global context, with the unscaled frame time in seconds.
    virtual void UpdateService(float dt);

    // Execution relations among the global context's services, by concrete class: this service
    // runs before ExecuteBefore() and after ExecuteAfter(). A class declares at most one of each.
    virtual std::optional<std::type_index> ExecuteBefore() const { return std::nullopt; }
    virtual std::optional<std::type_index> ExecuteAfter() const { return std::nullopt; }

    // This service as a pointer to `type` (its concrete class or its interface), or null.
    virtual void* CastTo(std::type_index type);
};

template <class TInterface>
class VTService : public VTService<void>, public TInterface {
public:
    std::optional<std::type_index> InterfaceType() const override { return std::type_index(typeid(TInterface)); }
    void* CastTo(std::type_index type) override {
        if (type == std::type_index(typeid(TInterface))) return static_cast<TInterface*>(this);
        return VTService<void>::CastTo(type);
    }
};

}  // namespace parlor
