#pragma once

#include "Game/Minigames/CaptureCat/Levels/CtcDirection.h"
#include "Utilities/Vector2Int.h"

namespace parlor::capturecat {

// Box directions as grid steps (y upward) and view rotations.
struct CtcDirectionUtils {
    // Up (0, 1), Right (1, 0), Down (0, -1), Left (-1, 0); (0, 0) for any other value.
    static Vector2Int ToVector2Int(CtcDirection direction);
    // Any other value is returned unchanged.
    static CtcDirection GetOpposite(CtcDirection direction);
    // Degrees about the view axis: Up 0, Right -90, Down 180, Left 90.
    static float ToRotationZ(CtcDirection direction);
};

}  // namespace parlor::capturecat
