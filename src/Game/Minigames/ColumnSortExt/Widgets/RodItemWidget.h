#pragma once

#include "Game/Minigames/ColumnSort/Views/RodItemView.h"
#include "Game/Minigames/ColumnSortExt/RodItemModel.h"
#include "Game/Minigames/ColumnSortExt/Widgets/AbstractRodItemWidget.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"

namespace parlor::columnsortext {

struct RodItemWidgetParam : RodItemWidgetParamBase {
    parlor::columnsortext::RodItemModel RodItemModel;
};

// A face-up ColumnSortExt piece in its kind's sprites and glow colours.
class RodItemWidget : public AbstractRodItemWidget<RodItemWidgetParam, columnsort::RodItemView> {
public:
    using Param = RodItemWidgetParam;

    void Setup(const RodItemModel& item, int row, int rodSortingOrder, int capacity);
    // Instantiates the template through the factory and sets it up.
    static engine::Task<RodItemWidget*> InstantiateSetupAsync(Prefab<RodItemWidget> prefab, IPrefabFactoryService& factory,
                                                              engine::Vector3 globalPosition, engine::GameObject* parent,
                                                              RodItemModel item, int row, int rodSortingOrder, int capacity);

protected:
    // The sprites load before the piece first shows (the factory awaits the preparation).
    void RefreshItem(const Param& params, columnsort::RodItemView& view) override;

private:
    engine::Task<void> LoadSprites(RodItemModel item);
};

}  // namespace parlor::columnsortext
