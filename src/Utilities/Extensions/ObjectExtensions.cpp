/*
 * Both overloads rename a game object; given a component, the name goes to the object that holds
 * it.
 */
#include "Utilities/Extensions/ObjectExtensions.h"

#include "engine/core/GameObject.h"

namespace parlor {

void ObjectExtensions::SetGameObjectName(engine::GameObject& object, std::string name) { object.SetName(std::move(name)); }

void ObjectExtensions::SetGameObjectName(engine::Component& component, std::string name) {
    component.GetGameObject().SetName(std::move(name));
}

}  // namespace parlor
