/*
 * A rectangle centred on the collider's offset, tested in local space.
 */
#pragma once

#include <cmath>

#include "engine/world/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
public:
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }

protected:
    // Half the size to each side, edges included: a width of 1 hits at x = 0.5 but not at 0.6.
    bool ContainsLocal(Vector2 p) const override { return std::fabs(p.x) <= _size.x * 0.5f && std::fabs(p.y) <= _size.y * 0.5f; }

private:
    Vector2 _size{1, 1};
};

}  // namespace engine
