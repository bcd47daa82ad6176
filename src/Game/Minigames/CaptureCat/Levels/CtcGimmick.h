#pragma once

#include "Game/Minigames/CaptureCat/Levels/CtcGimmickType.h"
#include "Game/Minigames/CaptureCat/Levels/CtcOrientation.h"

namespace parlor::capturecat {

// A block's gimmick; an AxisLock keeps the block on the axis of its orientation.
struct CtcGimmick {
    CtcGimmickType Type = CtcGimmickType::AxisLock;
    CtcOrientation Orientation = CtcOrientation::Vertical;
    friend bool operator==(const CtcGimmick&, const CtcGimmick&) = default;
};

}  // namespace parlor::capturecat
