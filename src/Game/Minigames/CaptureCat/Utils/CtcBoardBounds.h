#pragma once

#include "engine/core/Math.h"

namespace parlor::capturecat {

// An axis-aligned box of the board in board units: its centre and half sizes.
struct CtcBoardBounds {
    engine::Vector3 Center;
    engine::Vector3 Extents;
    engine::Vector3 Min() const { return {Center.x - Extents.x, Center.y - Extents.y, Center.z - Extents.z}; }
    engine::Vector3 Max() const { return {Center.x + Extents.x, Center.y + Extents.y, Center.z + Extents.z}; }
};

}  // namespace parlor::capturecat
