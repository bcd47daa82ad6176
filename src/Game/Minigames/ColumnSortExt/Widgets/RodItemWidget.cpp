/*
 * Carries one face-up item through the widget parameters and dresses its piece view in the sprites
 * of the item's kind. The factory's setup callback stores the parameters, a refresh queues the
 * sprite load as a prepare task, and the finished load initialises the view.
 */
#include "Game/Minigames/ColumnSortExt/Widgets/RodItemWidget.h"

#include <memory>

#include "Game/Minigames/ColumnSortExt/RodItemConfig.h"
#include "Game/Minigames/ColumnSortExt/Widgets/RodItemSpritesLoader.h"

namespace parlor::columnsortext {

void RodItemWidget::Setup(const RodItemModel& item, int row, int rodSortingOrder, int capacity) {
    auto params = std::make_shared<Param>();
    params->RodItemModel = item;
    // The row lands in the parameter called RodIndex. RodWidget passes the piece's slot here, so a
    // piece in slot 2 stores 2 whichever rod holds it.
    params->RodIndex = row;
    params->RodSortingOrder = rodSortingOrder;
    params->Capacity = capacity;
    SetParams(std::move(params));
}

engine::Task<RodItemWidget*> RodItemWidget::InstantiateSetupAsync(Prefab<RodItemWidget> prefab, IPrefabFactoryService& factory,
                                                                  engine::Vector3 globalPosition, engine::GameObject* parent,
                                                                  RodItemModel item, int row, int rodSortingOrder, int capacity) {
    return factory.InstantiateSetupAsync<RodItemWidget>(
        std::move(prefab), globalPosition, parent,
        [item = std::move(item), row, rodSortingOrder, capacity](RodItemWidget& widget) {
            widget.Setup(item, row, rodSortingOrder, capacity);
        });
}

void RodItemWidget::RefreshItem(const Param& params, columnsort::RodItemView&) {
    // An item whose kind has no config queues nothing, and its view is not initialised from here.
    if (RodItemSpritesLoader::Find(params.RodItemModel.Config, Configs())) AddPrepareTask(LoadSprites(params.RodItemModel));
}

engine::Task<void> RodItemWidget::LoadSprites(RodItemModel item) {
    const RodItemConfig* config = RodItemSpritesLoader::Find(item.Config, Configs());
    if (!config) co_return;
    columnsort::RodItemSprites sprites = co_await RodItemSpritesLoader::LoadAsync(*config);
    // The view is looked up only after the wait, since it may have gone while the sprites loaded.
    if (columnsort::RodItemView* view = ItemView()) view->Init(sprites);
}

}  // namespace parlor::columnsortext
