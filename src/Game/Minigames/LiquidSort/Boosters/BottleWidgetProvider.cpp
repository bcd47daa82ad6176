/*
 * Maps a game item to its highlightable bottle widget by asking the board. The output is cleared
 * first, so it is null for another item type, a missing board or an unknown bottle.
 */
#include "Game/Minigames/LiquidSort/Boosters/BottleWidgetProvider.h"

#include "Game/Minigames/LiquidSort/Views/LiquidSortGameWidget.h"

namespace parlor::liquidsort {

bool BottleWidgetProvider::TryGetById(const IGameItemModel& item, IBoosterHighlightable*& widget) const {
    widget = nullptr;
    const auto* model = dynamic_cast<const BottleModel*>(&item);
    LiquidSortGameWidget* board = _gameWidget.Get();
    LiquidSortBottleWidget* bottle = nullptr;
    if (!model || !board || !board->TryGetBottleById(model, bottle)) return false;
    widget = bottle;
    return true;
}

}  // namespace parlor::liquidsort
