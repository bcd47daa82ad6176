#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/RaycastResult.h"

namespace engine {

// The state of one pointer, handed to every pointer handler.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;       // window pixels
    Vector2 delta;          // since the previous event of this pointer
    Vector2 pressPosition;  // where it went down
    Ref<GameObject> pointerEnter;  // hovered object receiving enter/exit
    Ref<GameObject> pointerPress;  // object that took the press (pointer down or click handler)
    Ref<GameObject> pointerClick;  // click handler found at the press
    Ref<GameObject> pointerDrag;   // object that takes the drag
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    bool pressed = false;
    bool dragging = false;
    bool eligibleForClick = false;
    // A handler that consumes the event sets it; later handlers on the same object are skipped.
    bool used = false;

    void Use() { used = true; }
};

}  // namespace engine
