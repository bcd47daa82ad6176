#include "engine/world/WorldText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/world/Camera.h"

namespace engine {

void WorldText::Populate(DrawList& list, const Camera& camera) const {
    if (_text.empty()) return;
    const Matrix2D m = GetTransform().LocalToWorldMatrix();
    const float hx = _size.x * 0.5f, hy = _size.y * 0.5f;
    const Vector2 local[4] = {{-hx, -hy}, {-hx, hy}, {hx, hy}, {hx, -hy}};
    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
    for (const Vector2& corner : local) {
        const Vector2 p = camera.WorldToScreenPoint(m.MultiplyPoint(corner));
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    DrawItem item;
    item.kind = DrawKind::Text;
    item.color = GetColor();
    // Upright in the box's screen bounds (y down: the bottom has the larger y).
    item.corners[0] = {minX, maxY};
    item.corners[1] = {minX, minY};
    item.corners[2] = {maxX, minY};
    item.corners[3] = {maxX, maxY};
    item.text = _text;
    // World units to pixels by the box's height on screen.
    item.fontSize = _size.y > 0 ? _fontSize * (maxY - minY) / _size.y : 0;
    item.align = _align;
    item.wrap = false;
    item.bold = _bold;
    list.Add(std::move(item));
}

}  // namespace engine
