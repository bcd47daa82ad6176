/*
 * Fronts the heap for the rest of the game by forwarding each operation to the items widget. The
 * reference is resolved anew on each call, so a heap that is unset or already destroyed turns the
 * call into a harmless default: false, an empty list or no action.
 */
#include "Game/Minigames/TripleMatch/Views/TRMGameFieldWidget.h"

#include "Game/Minigames/TripleMatch/Views/TRMGameFieldItemsWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameFieldWallsWidget.h"

namespace parlor::triplematch {

engine::Task<TRMGameFieldWidget*> TRMGameFieldWidget::InstantiateSetupAsync(Prefab<TRMGameFieldWidget> prefab, IPrefabFactoryService& factory,
                                                                           engine::Vector3 position, engine::GameObject* parent) {
    return factory.InstantiateSetupAsync<TRMGameFieldWidget>(std::move(prefab), position, parent,
                                                             [](TRMGameFieldWidget& widget) { widget.Setup(); });
}

// There is nothing to configure, but a parameter object is still handed over through SetParams, as
// the other widgets do.
void TRMGameFieldWidget::Setup() { SetParams(std::make_shared<Param>()); }

bool TRMGameFieldWidget::TryGetWidgetByModel(const GameItemModel* model, TRMGameFieldItemWidget*& widget) const {
    // Cleared first, so a caller that reuses its pointer does not keep an earlier widget when
    // there is no heap to ask.
    widget = nullptr;
    TRMGameFieldItemsWidget* items = _itemsWidget.Get();
    return items && items->TryGetWidgetByModel(model, widget);
}

void TRMGameFieldWidget::RemoveGameFieldItem(TRMGameFieldItemWidget& widget) {
    if (TRMGameFieldItemsWidget* items = _itemsWidget.Get()) items->RemoveGameFieldItem(widget);
}

void TRMGameFieldWidget::AddSingleToGameField(TRMGameFieldItemWidget& item) {
    if (TRMGameFieldItemsWidget* items = _itemsWidget.Get()) items->AddSingleToGameField(item);
}

std::vector<TRMGameFieldItemWidget*> TRMGameFieldWidget::HighlightByType(TRMGameItemType type) {
    TRMGameFieldItemsWidget* items = _itemsWidget.Get();
    return items ? items->HighlightByType(type) : std::vector<TRMGameFieldItemWidget*>{};
}

engine::Task<void> TRMGameFieldWidget::ApplyShuffleAsync(engine::CancellationToken token) {
    // Completes only when the heap's own shuffle does, so a caller can hold back follow-up work by
    // awaiting it; without a heap it completes at once.
    if (TRMGameFieldItemsWidget* items = _itemsWidget.Get()) co_await items->ApplyShuffleAsync(std::move(token));
}

}  // namespace parlor::triplematch
