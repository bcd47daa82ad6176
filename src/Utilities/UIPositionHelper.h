#pragma once

#include "engine/core/Math.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace engine

namespace parlor {

// Places UI elements over world positions (a coin flying from a board cell into the HUD).
class UIPositionHelper {
public:
    UIPositionHelper() = delete;

    // The point in `parent`'s local space (the canvas's own rectangle without one) that covers
    // `worldPosition` on screen as `camera` sees it.
    static engine::Vector2 WorldToUIPosition(engine::Vector3 worldPosition, engine::Canvas& canvas, const engine::Camera& camera,
                                             const engine::RectTransform* parent = nullptr);
    // Sets the element's anchored position to that point; right when its anchors meet at the
    // parent's pivot.
    static void SetUIElementToWorldPosition(engine::Vector3 worldPosition, engine::RectTransform& uiElement, engine::Canvas& canvas,
                                            const engine::Camera& camera, const engine::RectTransform* parent = nullptr);
};

}  // namespace parlor
