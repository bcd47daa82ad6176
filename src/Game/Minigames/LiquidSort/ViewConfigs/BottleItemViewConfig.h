/*
 * Groups the colour configs under one item kind, so that a look-up can match the kind first and
 * then search only that kind's list for the colour.
 */
#pragma once

#include <vector>

#include "Framework/Vantor/Configs/VTData.h"
#include "Game/Minigames/ColumnSort/RodItem.h"
#include "Game/Minigames/LiquidSort/ViewConfigs/BottleItemSubConfig.h"

namespace parlor::liquidsort {

// The colour configs of one item kind.
struct BottleItemViewConfig : VTData {
    columnsort::RodItem type = columnsort::RodItem::Donut;
    std::vector<BottleItemSubConfig> configs;

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("configs", configs);
    }
};

}  // namespace parlor::liquidsort
