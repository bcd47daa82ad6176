#pragma once

#include <array>

#include "Game/Minigames/ColumnSort/RodItemColor.h"

namespace parlor::liquidsort {

struct LiquidSortConstants {
    // Units a bottle holds: the bottle views and the extra bottle are drawn for this many.
    static constexpr int BottleCapacity = 4;
    // The colours a level's own colours are renamed to, in their order of first appearance; a
    // level holds at most this many colours. Cyan is left out.
    static constexpr std::array<columnsort::RodItemColor, 15> ColorsOrder{
        columnsort::RodItemColor::Yellow,   columnsort::RodItemColor::Red,       columnsort::RodItemColor::Blue,
        columnsort::RodItemColor::Green,    columnsort::RodItemColor::Purple,    columnsort::RodItemColor::Pink,
        columnsort::RodItemColor::Bordoaux, columnsort::RodItemColor::Orange,    columnsort::RodItemColor::Maroon,
        columnsort::RodItemColor::LightBlue, columnsort::RodItemColor::Brown,    columnsort::RodItemColor::White,
        columnsort::RodItemColor::Teal,     columnsort::RodItemColor::Emerald,   columnsort::RodItemColor::Crimson,
    };
};

}  // namespace parlor::liquidsort
