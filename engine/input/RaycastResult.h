#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

// What a pointer ray hit: a UI graphic's object or a 2D collider's object.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Vector2 screenPosition;  // window pixels
    Vector3 worldPosition;   // world units for collider hits, window pixels for UI hits
    bool isUi = false;
    // False for a hit on an object under a non-interactable canvas group: it blocks, but no events go to it.
    bool interactable = true;

    explicit operator bool() const { return gameObject.Get() != nullptr; }
};

}  // namespace engine
