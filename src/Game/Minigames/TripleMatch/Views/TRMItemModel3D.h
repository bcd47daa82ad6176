#pragma once

#include <cstdint>
#include <vector>

#include "Game/Minigames/TripleMatch/Levels/TRMGameItemType.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsShape.h"

namespace parlor::triplematch {

// A procedural item model: a low-poly closed mesh (counter-clockwise faces seen from outside) in
// the item's own space, its colour and the collision shape that fits it.
struct TRMItemModel3D {
    enum class Form { Ball, Box, Can, Cone };

    Form form = Form::Ball;
    engine::Color color;
    // Half the item's largest extent.
    float size = 0.08f;
    std::vector<engine::Vector3> vertices;
    std::vector<std::uint32_t> triangles;
    engine::PhysicsShape shape;

    // The kind decides form, colour and size, so each kind looks the same in every level.
    static TRMItemModel3D ForKind(TRMGameItemType kind);
    static TRMItemModel3D Make(Form form, engine::Color color, float size);
    // Half extents of the mesh's bounding box.
    engine::Vector3 Extents() const;
};

}  // namespace parlor::triplematch
