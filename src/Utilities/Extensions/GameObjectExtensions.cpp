/*
 * Creates, destroys and walks child objects, leaving placement resets and path building to
 * TransformExtensions. Children are made either by the parent itself or from the templates of the
 * parent's engine. The template overload that takes a name goes through the one without, so both
 * instantiate and reset alike.
 */
#include "Utilities/Extensions/GameObjectExtensions.h"

#include "Utilities/Extensions/TransformExtensions.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"

namespace parlor {

engine::GameObject* GameObjectExtensions::AddChild(engine::GameObject& object, std::string name) {
    engine::GameObject* child = object.CreateChild(std::move(name));
    TransformExtensions::Reset(child->GetTransform());
    return child;
}

engine::GameObject* GameObjectExtensions::AddChild(engine::GameObject& object, const std::string& templateKey, bool resetTransform) {
    engine::GameObject* child = object.GetEngine().Templates().Instantiate(templateKey, &object);
    if (resetTransform) TransformExtensions::Reset(child->GetTransform());
    return child;
}

engine::GameObject* GameObjectExtensions::AddChild(engine::GameObject& object, const std::string& templateKey, std::string name,
                                                   bool resetTransform) {
    engine::GameObject* child = AddChild(object, templateKey, resetTransform);
    // Set after instantiation, so it replaces the name the instance came with.
    child->SetName(std::move(name));
    return child;
}

void GameObjectExtensions::Destroy(engine::GameObject& object) { object.GetEngine().Destroy(&object); }

void GameObjectExtensions::ApplyChangeToAllChilds(engine::GameObject& root, const std::function<void(engine::GameObject&)>& action) {
    for (size_t i = 0; i < root.ChildCount(); ++i) {
        engine::GameObject& child = *root.Child(i);
        action(child);
        // The action has already run on the child, so children it has just added there are walked
        // too. For a root holding B and D, with C under B, the order is B, C, D.
        ApplyChangeToAllChilds(child, action);
    }
}

std::string GameObjectExtensions::GetScenePath(const engine::GameObject& object, bool reversed, std::string_view separator) {
    return TransformExtensions::GetScenePath(object.GetTransform(), reversed, separator);
}

}  // namespace parlor
