/*
 * Takes a world point into local space, where the offset is subtracted, so the offset turns and
 * scales with the object.
 */
#include "engine/world/Collider2D.h"

#include "engine/core/Transform.h"

namespace engine {

bool Collider2D::OverlapPoint(Vector2 world) const {
    Vector3 local = GetTransform().InverseTransformPoint(Vector3{world.x, world.y, 0});
    return ContainsLocal(local.XY() - _offset);
}

}  // namespace engine
