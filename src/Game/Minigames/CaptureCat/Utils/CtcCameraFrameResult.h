#pragma once

#include "engine/core/Math.h"

namespace parlor::capturecat {

// Where the board camera stands and how much it shows.
struct CtcCameraFrameResult {
    engine::Vector3 CameraPosition;
    float OrthographicSize = 0;
};

}  // namespace parlor::capturecat
