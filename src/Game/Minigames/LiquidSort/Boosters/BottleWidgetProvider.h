#pragma once

#include "Game/Core/Boosters/IHighlightableProvider.h"
#include "engine/core/Ref.h"

namespace parlor::liquidsort {

class LiquidSortGameWidget;

// Finds the board's bottle widget that shows a bottle model, by the model object itself.
class BottleWidgetProvider final : public IHighlightableProvider {
public:
    explicit BottleWidgetProvider(LiquidSortGameWidget* gameWidget) : _gameWidget(gameWidget) {}
    bool TryGetById(const IGameItemModel& item, IBoosterHighlightable*& widget) const override;

private:
    engine::Ref<LiquidSortGameWidget> _gameWidget;
};

}  // namespace parlor::liquidsort
