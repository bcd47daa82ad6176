#pragma once

#include "Game/Minigames/ClosetSort/CellData.h"

namespace parlor::closetsort {

// One cell's content moving from one cell to another.
struct FromToData {
    CellData From;
    CellData To;

    friend bool operator==(const FromToData&, const FromToData&) = default;
};

}  // namespace parlor::closetsort
