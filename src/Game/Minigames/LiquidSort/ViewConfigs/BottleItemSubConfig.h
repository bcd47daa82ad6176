#pragma once

#include "Framework/Vantor/Configs/VTData.h"
#include "Game/Minigames/ColumnSort/RodItemColor.h"
#include "Game/Minigames/LiquidSort/Models/BottleItemConfigReference.h"

namespace parlor::liquidsort {

// The colour config of one colour of an item kind.
struct BottleItemSubConfig : VTData {
    columnsort::RodItemColor color = columnsort::RodItemColor::Blue;
    BottleItemConfigReference data;

    template <class V>
    void Fields(V& v) {
        v("color", color);
        v("data", data);
    }
};

}  // namespace parlor::liquidsort
