#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace parlor {

class ObjectExtensions {
public:
    // Null for a destroyed (or never set) object, so that plain null tests work.
    template <class T>
    static T* OrNull(const engine::Ref<T>& object) {
        return object.Get();
    }
    static void SetGameObjectName(engine::GameObject& object, std::string name);
    static void SetGameObjectName(engine::Component& component, std::string name);
};

}  // namespace parlor
