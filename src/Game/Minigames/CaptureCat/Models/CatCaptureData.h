#pragma once

#include <cstdint>
#include <memory>

#include "Game/Minigames/CaptureCat/Models/CtcCatModel.h"

namespace parlor::capturecat {

// One capture, for the capture animations: the cat, the index of the block cell that took it,
// and how the flight looks.
struct CatCaptureData {
    std::shared_ptr<CtcCatModel> Cat;
    std::int32_t CapturingBlockCell = 0;
    bool IsLastCat = false;
    bool ApplyBallonEffect = false;
    bool ApplyFlyToCellEffect = false;
};

}  // namespace parlor::capturecat
