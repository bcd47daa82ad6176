#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "Services/PrefabFactoryService/Prefab.h"
#include "Utilities/TypeName.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace parlor {

// Turns object templates into live, initialised objects: every view inside gets the context of
// the scene the object lands in, and the object stays invisible while the caller's set-up and the
// views' preparation run. Each operation yields the new instance, or null when it was canceled.
class IPrefabFactoryService {
public:
    template <class T>
    using InitFunc = std::function<void(T&)>;
    template <class T>
    using SetupFunc = std::function<engine::Task<void>(T&)>;
    template <class T>
    using SetupAction = std::function<void(T&)>;

    virtual ~IPrefabFactoryService() = default;

    // The core operation, on the instance's root object: `select` picks what the caller gets (the
    // root or a component on it; it throws when the template lacks it), and `initFunc` and
    // `setupFunc` receive that.
    virtual engine::Task<engine::Object*> InstantiateObjectAsync(
        std::string templateKey, engine::Vector3 globalPosition, float rotation, engine::GameObject* parent,
        std::function<engine::Object*(engine::GameObject&)> select, std::function<void(engine::Object&)> initFunc,
        std::function<engine::Task<void>(engine::Object&)> setupFunc, engine::CancellationToken cancellationToken) = 0;

    // Slot 1: with a rotation (degrees about z) and an action on the instance before its views
    // are initialised. `parent` null places the object at the root of the active scene.
    template <class T>
    engine::Task<T*> InstantiateAsync(Prefab<T> prefab, engine::Vector3 globalPosition, float rotation,
                                      engine::GameObject* parent, InitFunc<T> initFunc, SetupFunc<T> setupFunc,
                                      engine::CancellationToken cancellationToken = {}) {
        std::function<void(engine::Object&)> init;
        if (initFunc) init = [initFunc](engine::Object& object) { initFunc(static_cast<T&>(object)); };
        std::function<engine::Task<void>(engine::Object&)> setup;
        if (setupFunc) setup = [setupFunc](engine::Object& object) { return setupFunc(static_cast<T&>(object)); };
        return Typed<T>(InstantiateObjectAsync(std::move(prefab.Key), globalPosition, rotation, parent, Select<T>(),
                                               std::move(init), std::move(setup), std::move(cancellationToken)));
    }
    // Slot 0: no rotation, no init action.
    template <class T>
    engine::Task<T*> InstantiateAsync(Prefab<T> prefab, engine::Vector3 globalPosition, engine::GameObject* parent,
                                      SetupFunc<T> setupFunc, engine::CancellationToken cancellationToken = {}) {
        return InstantiateAsync<T>(std::move(prefab), globalPosition, 0.0f, parent, nullptr, std::move(setupFunc),
                                   std::move(cancellationToken));
    }
    // Slots 2 and 3: a plain set-up action, run where the set-up runs (after the views' Init,
    // while the object is invisible).
    template <class T>
    engine::Task<T*> InstantiateSetupAsync(Prefab<T> prefab, engine::Vector3 globalPosition, engine::GameObject* parent,
                                           SetupAction<T> setupAction, engine::CancellationToken cancellationToken = {}) {
        return InstantiateSetupAsync<T>(std::move(prefab), globalPosition, 0.0f, parent, std::move(setupAction),
                                        std::move(cancellationToken));
    }
    template <class T>
    engine::Task<T*> InstantiateSetupAsync(Prefab<T> prefab, engine::Vector3 globalPosition, float rotation,
                                           engine::GameObject* parent, SetupAction<T> setupAction,
                                           engine::CancellationToken cancellationToken = {}) {
        SetupFunc<T> setup = [setupAction](T& instance) {
            if (setupAction) setupAction(instance);
            return engine::Task<void>::CompletedTask();
        };
        return InstantiateAsync<T>(std::move(prefab), globalPosition, rotation, parent, nullptr, std::move(setup),
                                   std::move(cancellationToken));
    }

private:
    template <class T>
    static std::function<engine::Object*(engine::GameObject&)> Select() {
        static_assert(std::is_base_of_v<engine::Object, T>, "a template yields its root object or a component");
        return [](engine::GameObject& root) -> engine::Object* {
            if constexpr (std::is_same_v<T, engine::GameObject>) {
                return &root;
            } else {
                if (T* component = root.GetComponent<T>()) return component;
                throw std::logic_error("[PrefabFactoryService] The template '" + root.Name() + "' has no " + TypeName<T>());
            }
        };
    }
    template <class T>
    static engine::Task<T*> Typed(engine::Task<engine::Object*> made) {
        engine::Object* object = co_await made;
        co_return object ? dynamic_cast<T*>(object) : nullptr;
    }
};

}  // namespace parlor
