#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"

namespace parlor {

class MultiGameplayCellView;

// One game that receives stars in a star-unlock sequence, in the game's local star range.
struct UnlockSequenceEntry {
    // The game's index in the grid's game list.
    int DataIndex = 0;
    // Its card; none while its row is off screen.
    engine::Ref<MultiGameplayCellView> CellView;
    std::string GameSmallIcon;
    std::int32_t StarsBeforeAnim = 0;
    std::int32_t StarsToEarn = 0;
    std::int32_t MaxStars = 0;
    bool WillUnlock = false;
    std::int32_t ArrivedParticles = 0;
};

}  // namespace parlor
