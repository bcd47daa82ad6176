#pragma once

#include "Utilities/FrameType.h"
#include "Utilities/Vector2Int.h"

namespace parlor {

// One piece of a board frame: where it goes and which sprite it needs.
struct FramePiece {
    Vector2Int position;
    FrameType frameType = FrameType::Top;
    constexpr bool operator==(const FramePiece&) const = default;
};

}  // namespace parlor
