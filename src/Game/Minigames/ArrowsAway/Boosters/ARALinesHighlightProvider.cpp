/*
 * Forwards a booster's search for an item's line to the lines widget, giving false and a null
 * result when that widget is gone.
 */
#include "Game/Minigames/ArrowsAway/Boosters/ARALinesHighlightProvider.h"

#include "Game/Minigames/ArrowsAway/Views/ARALinesWidget.h"

namespace parlor::arrowsaway {

ARALinesHighlightProvider::ARALinesHighlightProvider(ARALinesWidget* linesWidget) : _linesWidget(linesWidget) {}

bool ARALinesHighlightProvider::TryGetById(const IGameItemModel& item, IBoosterHighlightable*& widget) const {
    widget = nullptr;
    const ARALinesWidget* lines = _linesWidget.Get();
    return lines && lines->TryGetById(item, widget);
}

}  // namespace parlor::arrowsaway
