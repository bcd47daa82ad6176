/*
 * Ties a rod's model to the column-sort view on the same object. Init collects the services,
 * forwards the view's taps and listens for unveiled items; each change of parameters then lays out
 * the view and passes its measurements on to the glass and the veil. Pieces are not made by that
 * layout: callers request them slot by slot through CreateItemsAtIndex, which needs both the view
 * and the factory obtained in Init.
 */
#include "Game/Minigames/ColumnSortExt/Widgets/RodWidget.h"

#include <utility>

#include "Contexts/ContextBase.h"
#include "Game/Minigames/ColumnSort/Views/GlassView.h"
#include "Game/Minigames/ColumnSort/Views/VeilView.h"
#include "Game/Minigames/ColumnSortExt/RodItemConfig.h"
#include "Game/Minigames/ColumnSortExt/UnveilHiddenRodItemCommand.h"
#include "Game/Minigames/ColumnSortExt/Widgets/GlassWidget.h"
#include "Game/Minigames/ColumnSortExt/Widgets/RodHiddenItemWidget.h"
#include "Game/Minigames/ColumnSortExt/Widgets/RodItemSpritesLoader.h"
#include "Game/Minigames/ColumnSortExt/Widgets/RodItemWidget.h"
#include "Game/Minigames/ColumnSortExt/Widgets/VeilWidget.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/HapticsService/IHapticsService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace parlor::columnsortext {

void RodWidget::Setup(int rodIndex, const RodModel& rodModel, float width) {
    auto params = std::make_shared<Param>();
    params->RodIndex = rodIndex;
    params->RodModel = rodModel;
    params->Width = width;
    SetParams(std::move(params));
}

engine::Task<RodWidget*> RodWidget::InstantiateSetupAsync(Prefab<RodWidget> prefab, IPrefabFactoryService& factory,
                                                          engine::Vector3 globalPosition, engine::GameObject* parent,
                                                          int rodIndex, RodModel rodModel, float width) {
    return factory.InstantiateSetupAsync<RodWidget>(
        std::move(prefab), globalPosition, parent,
        [rodIndex, rodModel = std::move(rodModel), width](RodWidget& rod) { rod.Setup(rodIndex, rodModel, width); });
}

namespace {

// The glass widget sits on the same object as the view's glass. A rod view without glass, or glass
// without the widget, gives null, and callers skip it.
GlassWidget* GlassOf(const columnsort::RodView& view) {
    columnsort::GlassView* glass = view.glassView.Get();
    return glass ? glass->GetGameObject().GetComponent<GlassWidget>() : nullptr;
}

VeilWidget* VeilOf(const columnsort::RodView& view) {
    columnsort::VeilView* veil = view.veilView.Get();
    return veil ? veil->GetGameObject().GetComponent<VeilWidget>() : nullptr;
}

}  // namespace

GlassWidget* RodWidget::Glass() const { return View() ? GlassOf(*View()) : nullptr; }
VeilWidget* RodWidget::Veil() const { return View() ? VeilOf(*View()) : nullptr; }

void RodWidget::Init(ContextBase& context) {
    _hapticsService = &context.GetService<IHapticsService>();
    _prefabFactory = &context.GetService<IPrefabFactoryService>();
    _configs = context.TryGetService<ConfigService>();
    if (columnsort::RodView* view = View()) {
        view->SetServices(*_hapticsService);
        // The view's own argument is dropped and the widget is sent instead, so listeners can read
        // the rod's index and model from it.
        _viewClicked = view->OnClicked().Connect([this](int) { _onClicked.Emit(*this); });
    }
    // Kept for the widget's life, so every unveil of this rod's items is heard.
    RegisterCommandListener<UnveilHiddenRodItemCommand::Result>(
        [this](const UnveilHiddenRodItemCommand::Result& result, const CommandContext&) {
            // The result carries a rod index, and a rod reacts only to its own. Before parameters
            // are set Index() is -1.
            if (result.Params.RodIndex != Index()) return;
            columnsort::RodView* view = View();
            // The slot may hold no piece, for instance when its creation has not finished; then
            // there is nothing to reveal.
            if (columnsort::RodItemViewBase* item = view ? view->Item(result.Status.RodItemIndex) : nullptr) item->Reveal();
        });
}

void RodWidget::Dispose() {
    VTWidget::Dispose();
    // The handler captures this widget, so a connection left open would let a later tap on the
    // view reach it after disposal.
    _viewClicked.Disconnect();
}

void RodWidget::OnParamsChanged() {
    const Param* params = Params().get();
    columnsort::RodView* view = View();
    if (!params || !view) return;
    // The view is configured before anything is read back from it: the sorting order, capacity and
    // height used below come from the view, not from the parameters.
    view->Configure(params->RodIndex, params->RodModel.Capacity(), params->Width);
    // Glass and veil share one order, 100 layers above the rod's own for each slot. A rod at order
    // 1000 with 4 slots puts them at 1400.
    const int coverOrder = view->RodSortingOrder() + view->Capacity() * 100;
    if (GlassWidget* glass = GlassOf(*view)) glass->Setup(view->RodHeight(), coverOrder);
    if (VeilWidget* veil = VeilOf(*view)) veil->Setup(view->RodHeight(), params->RodModel, coverOrder);
    view->CreateHintItem(prefabs->RodItemHintPrefab);
}

// The model and index are taken by value, so they stay valid across the waits. Besides the slot
// checks, the result is false when there is no view or factory, or when instantiation yields no
// piece.
engine::Task<bool> RodWidget::CreateItemsAtIndex(RodModel rodModel, int index) {
    // With a capacity of 4, indexes 0 to 3 pass while -1 and 4 stop here, before the index is cast
    // to an unsigned type.
    if (index < 0 || index >= rodModel.Capacity()) co_return false;
    const RodItemModel item = rodModel.Items[static_cast<size_t>(index)];
    columnsort::RodView* view = View();
    if (item.IsEmpty() || !view || !_prefabFactory) co_return false;
    // The slot height is local to the rod, while the factory expects a world position.
    const engine::Vector3 at = GetTransform().TransformPoint({0, view->SlotHeight(index), 0});
    const int order = view->RodSortingOrder();
    const int capacity = view->Capacity();
    columnsort::RodItemViewBase* piece = nullptr;
    const Prefab<RodItemWidget> itemPrefab{prefabs->RodItemPrefab};
    // A hidden item gets the box template and also hands it the face-up template. Both branches
    // end in a base view pointer, so the code after them treats box and piece alike.
    if (item.IsHidden) {
        const Prefab<RodHiddenItemWidget> boxPrefab{prefabs->RodItemHiddenPrefab};
        engine::Task<RodHiddenItemWidget*> made = RodHiddenItemWidget::InstantiateSetupAsync(
            boxPrefab, *_prefabFactory, at, &GetGameObject(), itemPrefab, item, index, order, capacity);
        RodHiddenItemWidget* box = co_await made;
        piece = box ? box->ItemView() : nullptr;
    } else {
        engine::Task<RodItemWidget*> made =
            RodItemWidget::InstantiateSetupAsync(itemPrefab, *_prefabFactory, at, &GetGameObject(), item, index, order, capacity);
        RodItemWidget* widget = co_await made;
        piece = widget ? widget->ItemView() : nullptr;
    }
    // Fetched again because the pointer taken before the wait may be stale by now.
    view = View();
    if (!piece || !view) co_return false;
    view->AddItem(*piece, index);
    co_return true;
}

}  // namespace parlor::columnsortext
