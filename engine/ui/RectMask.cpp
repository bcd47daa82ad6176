/*
 * Turns the object's rectangle into an upright clip rectangle that encloses its four world
 * corners.
 */
#include "engine/ui/RectMask.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RectMask::Awake() { GetGameObject().EnsureRectTransform(); }

engine::Rect RectMask::ClipRect() const {
    auto corners = GetGameObject().EnsureRectTransform()->GetWorldCorners();
    // Min and max start from a real corner, and a rotated rectangle yields its larger bounding
    // box.
    Vector2 min = corners[0], max = corners[0];
    for (const Vector2& c : corners) {
        min = {std::min(min.x, c.x), std::min(min.y, c.y)};
        max = {std::max(max.x, c.x), std::max(max.y, c.y)};
    }
    return engine::Rect::MinMax(min, max);
}

}  // namespace engine
