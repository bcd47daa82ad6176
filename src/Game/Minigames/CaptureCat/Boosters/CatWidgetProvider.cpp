/*
 * Looks for a cat's widget on the board first and then in the active boxes, stopping at the first
 * hit.
 */
#include "Game/Minigames/CaptureCat/Boosters/CatWidgetProvider.h"

#include "Game/Minigames/CaptureCat/Views/CtcBoardLayoutWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcCatBoxWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcCatWidget.h"

namespace parlor::capturecat {

bool CatWidgetProvider::TryGetById(const IGameItemModel& item, IBoosterHighlightable*& widget) const {
    widget = nullptr;
    const auto* cat = dynamic_cast<const CtcCatModel*>(&item);
    CtcBoardLayoutWidget* board = _layoutWidget.Get();
    if (!cat || !board) return false;
    CtcCatWidget* found = board->TryGetCatById(cat->Id);
    // A matching id is not enough: a widget that shows another model under the same id is dropped,
    // and the search goes on in the boxes.
    if (found && found->Model().get() != cat) found = nullptr;
    for (CtcCatBoxWidget* box : board->GetActiveCatBoxesWidgets()) {
        if (found) break;
        found = box->TryGetCatOfColor(*cat, false);
    }
    if (!found) return false;
    widget = found;
    return true;
}

}  // namespace parlor::capturecat
