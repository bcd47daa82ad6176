/*
 * Packs a hint piece's sprites, slot and rod orders into one parameter object; the drawing itself
 * is left to the base class and RefreshItem.
 */
#include "Game/Minigames/ColumnSortExt/Widgets/RodHintItemWidget.h"

#include <memory>

namespace parlor::columnsortext {

void RodHintItemWidget::Setup(const columnsort::RodItemSprites& sprites, int row, int rodSortingOrder, int capacity) {
    auto params = std::make_shared<Param>();
    params->Sprites = sprites;
    params->RodIndex = row;
    params->RodSortingOrder = rodSortingOrder;
    params->Capacity = capacity;
    SetParams(std::move(params));
}

}  // namespace parlor::columnsortext
