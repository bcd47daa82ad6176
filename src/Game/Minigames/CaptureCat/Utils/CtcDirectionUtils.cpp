/*
 * Converts box directions to grid steps, opposites and rotations by plain switches. The
 * conversions must agree with each other, since the same direction may drive both a cell step and
 * a view.
 */
#include "Game/Minigames/CaptureCat/Utils/CtcDirectionUtils.h"

namespace parlor::capturecat {

Vector2Int CtcDirectionUtils::ToVector2Int(CtcDirection direction) {
    switch (direction) {
        case CtcDirection::Up: return {0, 1};
        case CtcDirection::Right: return {1, 0};
        case CtcDirection::Down: return {0, -1};
        case CtcDirection::Left: return {-1, 0};
    }
    // Reached only by a value outside the four cases, such as one cast from a number.
    return {0, 0};
}

CtcDirection CtcDirectionUtils::GetOpposite(CtcDirection direction) {
    switch (direction) {
        case CtcDirection::Up: return CtcDirection::Down;
        case CtcDirection::Down: return CtcDirection::Up;
        case CtcDirection::Right: return CtcDirection::Left;
        case CtcDirection::Left: return CtcDirection::Right;
    }
    return direction;
}

// Positive angles turn counterclockwise, so a view that faces up at 0 faces right at -90, matching
// the step (1, 0).
float CtcDirectionUtils::ToRotationZ(CtcDirection direction) {
    switch (direction) {
        case CtcDirection::Up: return 0.0f;
        case CtcDirection::Right: return -90.0f;
        case CtcDirection::Down: return 180.0f;
        case CtcDirection::Left: return 90.0f;
    }
    return 0.0f;
}

}  // namespace parlor::capturecat
