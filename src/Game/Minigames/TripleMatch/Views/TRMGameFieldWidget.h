/*
 * Gives the game widget a single entry point to the play field, joining the walls and the heap
 * without exposing which of them does the work. Both parts are held by reference and may be
 * absent, so code that takes them directly has to check for null.
 */
#pragma once

#include <vector>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Minigames/TripleMatch/Levels/TRMGameItemType.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "engine/async/CancellationToken.h"
#include "engine/core/Ref.h"

namespace parlor::triplematch {

class GameItemModel;
class TRMGameFieldItemWidget;
class TRMGameFieldItemsWidget;
class TRMGameFieldWallsWidget;

// Empty because the field takes its state from its two parts; it only serves as the parameter type
// the base template requires.
struct TRMGameFieldWidgetParam {};


// The field as the game widget sees it: the walls and the heap, every operation handed to the heap.
class TRMGameFieldWidget : public VTWidget<TRMGameFieldWidgetParam> {
public:
    using Param = TRMGameFieldWidgetParam;

    static engine::Task<TRMGameFieldWidget*> InstantiateSetupAsync(Prefab<TRMGameFieldWidget> prefab, IPrefabFactoryService& factory,
                                                                   engine::Vector3 position, engine::GameObject* parent);
    void Setup();

    // Direct access for callers that need more than the forwarded operations, such as redrawing
    // the ground after the camera moves. Null when the part is unset or gone.
    TRMGameFieldWallsWidget* WallsWidget() const { return _wallsWidget.Get(); }
    TRMGameFieldItemsWidget* ItemsWidget() const { return _itemsWidget.Get(); }

    // On false with no heap, widget is set to null.
    bool TryGetWidgetByModel(const GameItemModel* model, TRMGameFieldItemWidget*& widget) const;
    void RemoveGameFieldItem(TRMGameFieldItemWidget& widget);
    void AddSingleToGameField(TRMGameFieldItemWidget& item);
    std::vector<TRMGameFieldItemWidget*> HighlightByType(TRMGameItemType type);
    engine::Task<void> ApplyShuffleAsync(engine::CancellationToken token);

    engine::Ref<TRMGameFieldWallsWidget> _wallsWidget;
    engine::Ref<TRMGameFieldItemsWidget> _itemsWidget;

protected:
    void Init(ContextBase&) override {}
    void OnParamsChanged() override {}
};

}  // namespace parlor::triplematch
