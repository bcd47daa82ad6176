#pragma once

#include <vector>

#include "Game/Minigames/CaptureCat/Levels/CtcCat.h"
#include "Game/Minigames/CaptureCat/Levels/CtcCatBoxState.h"
#include "Game/Minigames/CaptureCat/Levels/CtcDirection.h"
#include "Utilities/Vector2Int.h"

namespace parlor::capturecat {

// A cat box of a level file: its own cell, the side it opens to, and its queue, front first.
struct CtcCatBox {
    Vector2Int Position;
    CtcDirection Direction = CtcDirection::Up;
    std::vector<CtcCat> Cats;
    CtcCatBoxState State = CtcCatBoxState::Idle;
    friend bool operator==(const CtcCatBox&, const CtcCatBox&) = default;
};

}  // namespace parlor::capturecat
