#pragma once

#include <array>

#include "Game/Minigames/ColumnSort/RodItemColor.h"

namespace parlor::columnsort {

struct ColumnSortConstants {
    // The colours a level's own colours are renamed to, in their order of first appearance.
    // Teal, Emerald and Crimson are left out.
    static constexpr std::array<RodItemColor, 13> ColorsOrder{
        RodItemColor::Red,    RodItemColor::White,  RodItemColor::Yellow, RodItemColor::Blue,     RodItemColor::Green,
        RodItemColor::Orange, RodItemColor::Purple, RodItemColor::Brown,  RodItemColor::Pink,     RodItemColor::Bordoaux,
        RodItemColor::Maroon, RodItemColor::LightBlue, RodItemColor::Cyan,
    };
};

}  // namespace parlor::columnsort
