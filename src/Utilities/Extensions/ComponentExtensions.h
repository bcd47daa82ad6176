#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace parlor {

class ComponentExtensions {
public:
    // The component of that type on the same object, added when there is none.
    template <class T>
    static T& GetOrAddComponent(engine::Component& component) {
        return *component.GetGameObject().GetOrAddComponent<T>();
    }
    template <class T>
    static bool HasComponent(const engine::Component& component) {
        return component.GetGameObject().GetComponent<T>() != nullptr;
    }
    // At the end of the frame.
    static void Destroy(engine::Component& component);
};

}  // namespace parlor
