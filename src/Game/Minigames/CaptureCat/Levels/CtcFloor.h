#pragma once

#include "Utilities/Vector2Int.h"

namespace parlor::capturecat {

// One floor cell of a level.
struct CtcFloor {
    Vector2Int Position;
    friend bool operator==(const CtcFloor&, const CtcFloor&) = default;
};

}  // namespace parlor::capturecat
