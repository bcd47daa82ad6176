#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Utilities/Extensions/ComponentExtensions.h"
#include "engine/core/GameObject.h"

namespace parlor {

class GameObjectExtensions {
public:
    // A new empty child with a reset local placement.
    static engine::GameObject* AddChild(engine::GameObject& object, std::string name);
    // An instance of the template under `object`; its local placement reset when asked.
    static engine::GameObject* AddChild(engine::GameObject& object, const std::string& templateKey, bool resetTransform);
    static engine::GameObject* AddChild(engine::GameObject& object, const std::string& templateKey, std::string name,
                                        bool resetTransform);

    template <class T>
    static T& GetOrAddComponent(engine::GameObject& object) {
        return *object.GetOrAddComponent<T>();
    }
    template <class T>
    static bool HasComponent(const engine::GameObject& object) {
        return object.GetComponent<T>() != nullptr;
    }
    // Destroy the first, or every, component of that type at the end of the frame.
    template <class T>
    static void RemoveComponentIfExists(engine::GameObject& object) {
        if (T* component = object.GetComponent<T>()) ComponentExtensions::Destroy(*component);
    }
    template <class T>
    static void RemoveComponentsIfExists(engine::GameObject& object) {
        for (T* component : object.GetComponents<T>()) ComponentExtensions::Destroy(*component);
    }
    // At the end of the frame.
    static void Destroy(engine::GameObject& object);

    // Depth first in child order: each child, then its own children; not the root itself. The
    // child count is read again before each step, so the action may add or remove children.
    static void ApplyChangeToAllChilds(engine::GameObject& root, const std::function<void(engine::GameObject&)>& action);

    static std::string GetScenePath(const engine::GameObject& object, bool reversed = false, std::string_view separator = "/");
};

}  // namespace parlor
