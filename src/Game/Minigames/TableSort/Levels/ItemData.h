/*
 * Pairs the type and colour of one authored muffin, an orange cupcake by default.
 */
#pragma once

#include "Game/Minigames/TableSort/Levels/ItemColor.h"
#include "Game/Minigames/TableSort/Levels/ItemType.h"

namespace parlor::tablesort {

// An authored muffin.
struct ItemData {
    ItemType _type = ItemType::Cupcake;
    ItemColor _color = ItemColor::Orange;
};

}  // namespace parlor::tablesort
