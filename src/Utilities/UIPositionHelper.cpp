/*
 * Projects a world point to the screen through the camera, then converts it into the local space
 * of a rectangle. Nothing is remembered, so a point or camera that moves later needs another call.
 */
#include "Utilities/UIPositionHelper.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"

namespace parlor {

engine::Vector2 UIPositionHelper::WorldToUIPosition(engine::Vector3 worldPosition, engine::Canvas& canvas, const engine::Camera& camera,
                                                    const engine::RectTransform* parent) {
    engine::Vector2 screen = camera.WorldToScreenPoint(worldPosition);
    // Overlay canvases have no camera of their own: window pixels are their world space.
    const engine::RectTransform* space = parent ? parent : canvas.GetGameObject().EnsureRectTransform();
    return space->ScreenToLocal(screen);
}

void UIPositionHelper::SetUIElementToWorldPosition(engine::Vector3 worldPosition, engine::RectTransform& uiElement, engine::Canvas& canvas,
                                                   const engine::Camera& camera, const engine::RectTransform* parent) {
    // The point is relative to `parent`, so this should be the element's own parent; null suits an
    // element directly under the canvas.
    uiElement.SetAnchoredPosition(WorldToUIPosition(worldPosition, canvas, camera, parent));
}

}  // namespace parlor
