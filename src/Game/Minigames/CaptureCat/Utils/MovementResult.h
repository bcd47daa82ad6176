#pragma once

#include "Utilities/Vector2Int.h"

namespace parlor::capturecat {

// How far a block may really go from its start cells, and whether something stopped it short.
struct MovementResult {
    Vector2Int ActualDelta;
    bool WasBlocked = false;

    static constexpr MovementResult NoMovement() { return {}; }
    static constexpr MovementResult Blocked() { return {{}, true}; }
    friend bool operator==(const MovementResult&, const MovementResult&) = default;
};

}  // namespace parlor::capturecat
