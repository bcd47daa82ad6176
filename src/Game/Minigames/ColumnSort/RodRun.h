#pragma once

#include "Game/Minigames/ColumnSort/RodElement.h"

namespace parlor::columnsort {

// What a tap lifts from a rod: its top piece and how many equal pieces stand in a row from it.
struct RodRun {
    RodElement Piece;
    int Count = 0;

    friend bool operator==(const RodRun&, const RodRun&) = default;
};

}  // namespace parlor::columnsort
