/*
 * Resolves a booster's item to the block widget that shows it, giving false and a null widget when
 * the item is not a block, the board is gone or the board has no such widget.
 */
#include "Game/Minigames/CaptureCat/Boosters/BlockWidgetProvider.h"

#include "Game/Minigames/CaptureCat/Views/CtcBlockWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcBoardLayoutWidget.h"

namespace parlor::capturecat {

bool BlockWidgetProvider::TryGetById(const IGameItemModel& item, IBoosterHighlightable*& widget) const {
    widget = nullptr;
    const auto* block = dynamic_cast<const CtcBlockModel*>(&item);
    CtcBoardLayoutWidget* board = _layoutWidget.Get();
    CtcBlockWidget* found = block && board ? board->TryGetBlockByModel(block) : nullptr;
    if (!found) return false;
    widget = found;
    return true;
}

}  // namespace parlor::capturecat
