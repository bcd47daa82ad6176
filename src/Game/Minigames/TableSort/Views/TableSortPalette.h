#pragma once

#include "Game/Minigames/TableSort/Levels/ItemColor.h"
#include "engine/core/Math.h"

namespace parlor::tablesort {

// The drawn colours of the eight muffin colours: the top, the glow under a three in the panel.
struct TableSortPalette {
    static engine::Color Top(ItemColor color);
    static engine::Color Glow(ItemColor color);
    static engine::Color Cup() { return {0.93f, 0.87f, 0.78f, 1}; }
};

}  // namespace parlor::tablesort
