#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Game/Minigames/CaptureCat/Levels/CtcBlockState.h"
#include "Game/Minigames/CaptureCat/Levels/CtcColor.h"
#include "Game/Minigames/CaptureCat/Levels/CtcGimmick.h"
#include "Utilities/Vector2Int.h"

namespace parlor::capturecat {

// A block of a level file. Cells keep their authored order; a file without "gimmicks" leaves
// them absent. Group 0 is a single block.
struct CtcBlock {
    std::vector<Vector2Int> Cells;
    CtcColor Color = CtcColor::White;
    std::optional<std::vector<CtcGimmick>> Gimmicks;
    std::int32_t Capacity = 0;
    CtcBlockState State = CtcBlockState::Unselected;
    std::int32_t CombinedGroupId = 0;
    friend bool operator==(const CtcBlock&, const CtcBlock&) = default;
};

}  // namespace parlor::capturecat
