/*
 * A circle around the collider's offset, tested in local space.
 */
#pragma once

#include "engine/world/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

protected:
    // Compares squares, which needs no root; the rim counts as inside.
    bool ContainsLocal(Vector2 p) const override { return p.x * p.x + p.y * p.y <= _radius * _radius; }

private:
    float _radius = 0.5f;
};

}  // namespace engine
