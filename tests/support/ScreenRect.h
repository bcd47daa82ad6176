#pragma once

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace parlor::test {

// Where a UI rectangle is drawn, in window pixels: the bounds of its world corners (empty without
// a rect transform).
inline engine::Rect ScreenRectOf(const engine::GameObject* object) {
    const auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return {};
    const auto corners = rect->GetWorldCorners();
    engine::Vector2 min = corners[0], max = corners[0];
    for (const engine::Vector2& c : corners) {
        min = {std::min(min.x, c.x), std::min(min.y, c.y)};
        max = {std::max(max.x, c.x), std::max(max.y, c.y)};
    }
    return engine::Rect::MinMax(min, max);
}

}  // namespace parlor::test
