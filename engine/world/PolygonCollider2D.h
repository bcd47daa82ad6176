#pragma once

#include <vector>

#include "engine/world/Collider2D.h"

namespace engine {

// A simple polygon (convex or not), points in order.
class PolygonCollider2D final : public Collider2D {
public:
    const std::vector<Vector2>& Points() const { return _points; }
    void SetPoints(std::vector<Vector2> points) { _points = std::move(points); }

protected:
    bool ContainsLocal(Vector2 p) const override;

private:
    std::vector<Vector2> _points;
};

}  // namespace engine
