#pragma once

#include "Game/Minigames/CaptureCat/Levels/CtcCatState.h"
#include "Game/Minigames/CaptureCat/Levels/CtcColor.h"
#include "Utilities/Vector2Int.h"

namespace parlor::capturecat {

// A cat of a level file: on the board, or queued in a cat box (where its position is unused).
struct CtcCat {
    Vector2Int Position;
    CtcColor Color = CtcColor::White;
    CtcCatState State = CtcCatState::Idle;
    friend bool operator==(const CtcCat&, const CtcCat&) = default;
};

}  // namespace parlor::capturecat
