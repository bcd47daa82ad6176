#pragma once

#include <memory>

#include "engine/anim/SkeletonData.h"

namespace engine {

// Skeletons drawn from primitive shapes, so animations play on screen without art.
class BuiltInSkeletons {
public:
    // A pointing hand in canvas units (about 140 by 260), its fingertip at the origin, with the
    // animations "appear" (0.25 s), "tap" (1 s loop, event "tap" at the press, 0.35 s in),
    // "idle" (1.2 s loop) and "disappear" (0.25 s). The slot "ring" shows the press.
    static std::shared_ptr<const SkeletonData> PointingHand();
};

}  // namespace engine
