/*
 * Declares a hint piece that receives its sprites ready loaded, so unlike the hidden box it needs
 * no asynchronous step. The base class applies the orders and RefreshItem then hands over the
 * sprites.
 */
#pragma once

#include "Game/Minigames/ColumnSort/Views/RodHintItemView.h"
#include "Game/Minigames/ColumnSort/Views/RodItemSprites.h"
#include "Game/Minigames/ColumnSortExt/Widgets/AbstractRodItemWidget.h"

namespace parlor::columnsortext {

struct RodHintItemWidgetParam : RodItemWidgetParamBase {
    columnsort::RodItemSprites Sprites;
};

// The faint piece on a ColumnSortExt rod that shows where a lifted run would land.
class RodHintItemWidget : public AbstractRodItemWidget<RodHintItemWidgetParam, columnsort::RodHintItemView> {
public:
    using Param = RodHintItemWidgetParam;

    void Setup(const columnsort::RodItemSprites& sprites, int row, int rodSortingOrder, int capacity);
    // Switches the hint without touching its parameters; without a view it does nothing.
    void EnableHintItem(bool isActive) {
        if (columnsort::RodHintItemView* view = ItemView()) view->EnableHintItem(isActive);
    }

protected:
    // Runs on each parameter change, so the same widget can be given another kind's sprites.
    void RefreshItem(const Param& params, columnsort::RodHintItemView& view) override { view.Init(params.Sprites); }
};

}  // namespace parlor::columnsortext
