/*
 * Declares the widget for a box whose contents arrive asynchronously. It adds the inner piece's
 * prefab and model to the common piece parameters; the base class sets the orders on the view and
 * then calls RefreshItem, which starts the making of the piece if there is none.
 */
#pragma once

#include "Game/Minigames/ColumnSort/Views/RodHiddenItemView.h"
#include "Game/Minigames/ColumnSortExt/RodItemModel.h"
#include "Game/Minigames/ColumnSortExt/Widgets/AbstractRodItemWidget.h"
#include "Game/Minigames/ColumnSortExt/Widgets/RodItemWidget.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"

namespace parlor::columnsortext {

struct RodHiddenItemWidgetParam : RodItemWidgetParamBase {
    Prefab<RodItemWidget> ItemViewPrefab;
    RodItemModel ItemModel;
};

// A closed box on a ColumnSortExt rod holding the piece it opens into; the piece is made once its
// kind's sprites have loaded, hidden until the box opens.
class RodHiddenItemWidget : public AbstractRodItemWidget<RodHiddenItemWidgetParam, columnsort::RodHiddenItemView> {
public:
    using Param = RodHiddenItemWidgetParam;

    void Setup(Prefab<RodItemWidget> itemViewPrefab, const RodItemModel& item, int row, int rodSortingOrder, int capacity);
    // The prefabs and the item are taken by value so they can be moved into the setup callback;
    // the factory is taken by reference.
    static engine::Task<RodHiddenItemWidget*> InstantiateSetupAsync(Prefab<RodHiddenItemWidget> prefab,
                                                                    IPrefabFactoryService& factory,
                                                                    engine::Vector3 globalPosition, engine::GameObject* parent,
                                                                    Prefab<RodItemWidget> itemViewPrefab, RodItemModel item,
                                                                    int row, int rodSortingOrder, int capacity);

protected:
    // Once the box holds a piece, new parameters change its orders but not the piece inside.
    void RefreshItem(const Param& params, columnsort::RodHiddenItemView& view) override;

private:
    // Takes a copy of the parameters because it suspends while sprites load, and the widget's own
    // may be replaced by then.
    engine::Task<void> MakeItem(Param params);
};

}  // namespace parlor::columnsortext
