/*
 * Resets a transform's local values and builds the text path of its object by following parents up
 * to the root.
 */
#include "Utilities/Extensions/TransformExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace parlor {

void TransformExtensions::Reset(engine::Transform& transform) {
    transform.SetLocalPosition(engine::Vector3::Zero());
    transform.SetLocalRotation(0);
    transform.SetLocalScale(engine::Vector3::One());
}

std::string TransformExtensions::GetScenePath(const engine::Transform& transform, bool reversed, std::string_view separator) {
    std::string path;
    for (const engine::GameObject* object = &transform.GetGameObject(); object; object = object->Parent()) {
        // The walk climbs from the object, so the root-first form prepends each name: "/C", then
        // "/B/C", then "/A/B/C".
        if (reversed)
            path.append(object->Name()).append(separator);
        else
            path.insert(0, std::string(separator) + object->Name());
    }
    return path;
}

}  // namespace parlor
