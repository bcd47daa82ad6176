/*
 * Fills a closed box with the piece it hides. Setup stores the piece's model and prefab, the
 * refresh queues MakeItem when the box is still empty, and MakeItem loads the sprites before
 * handing them to the view. The box can therefore exist for a while without its piece.
 */
#include "Game/Minigames/ColumnSortExt/Widgets/RodHiddenItemWidget.h"

#include <memory>

#include "Game/Minigames/ColumnSortExt/RodItemConfig.h"
#include "Game/Minigames/ColumnSortExt/Widgets/RodItemSpritesLoader.h"

namespace parlor::columnsortext {

void RodHiddenItemWidget::Setup(Prefab<RodItemWidget> itemViewPrefab, const RodItemModel& item, int row, int rodSortingOrder,
                                int capacity) {
    auto params = std::make_shared<Param>();
    params->ItemViewPrefab = std::move(itemViewPrefab);
    params->ItemModel = item;
    params->RodIndex = row;
    params->RodSortingOrder = rodSortingOrder;
    params->Capacity = capacity;
    SetParams(std::move(params));
}

engine::Task<RodHiddenItemWidget*> RodHiddenItemWidget::InstantiateSetupAsync(
    Prefab<RodHiddenItemWidget> prefab, IPrefabFactoryService& factory, engine::Vector3 globalPosition,
    engine::GameObject* parent, Prefab<RodItemWidget> itemViewPrefab, RodItemModel item, int row, int rodSortingOrder,
    int capacity) {
    // The callback owns its copies of the prefab and item, so it doesn't depend on this function's
    // parameters when the factory runs it.
    return factory.InstantiateSetupAsync<RodHiddenItemWidget>(
        std::move(prefab), globalPosition, parent,
        [itemViewPrefab = std::move(itemViewPrefab), item = std::move(item), row, rodSortingOrder,
         capacity](RodHiddenItemWidget& widget) { widget.Setup(itemViewPrefab, item, row, rodSortingOrder, capacity); });
}

void RodHiddenItemWidget::RefreshItem(const Param& params, columnsort::RodHiddenItemView& view) {
    if (!view.Item()) AddPrepareTask(MakeItem(params));
}

engine::Task<void> RodHiddenItemWidget::MakeItem(Param params) {
    columnsort::RodItemSprites sprites;
    // A kind with no config still gets its piece, with default-constructed sprites.
    if (const RodItemConfig* config = RodItemSpritesLoader::Find(params.ItemModel.Config, Configs()))
        sprites = co_await RodItemSpritesLoader::LoadAsync(*config);
    columnsort::RodHiddenItemView* view = ItemView();
    // Checked again after the load: the view may be gone, or another refresh may have filled the
    // box meanwhile.
    if (!view || view->Item()) co_return;
    // The view expects a prefab typed by its own item view, so only the key is carried over.
    view->Init(Prefab<columnsort::RodItemView>{params.ItemViewPrefab.Key}, sprites);
    // OnParamsChanged set the row before the piece existed, so it is applied again now.
    view->ConfigureLayerOrder(params.RodIndex);
}

}  // namespace parlor::columnsortext
