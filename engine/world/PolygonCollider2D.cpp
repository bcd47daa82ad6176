#include "engine/world/PolygonCollider2D.h"

namespace engine {

bool PolygonCollider2D::ContainsLocal(Vector2 p) const {
    // Even-odd rule: count the edges a ray towards +x crosses.
    bool inside = false;
    size_t n = _points.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        Vector2 a = _points[i], b = _points[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

}  // namespace engine
