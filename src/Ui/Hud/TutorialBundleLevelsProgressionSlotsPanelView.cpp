/*
 * Holds an ordered row of slots and turns two level numbers into a state for each of them.
 */
#include "Ui/Hud/TutorialBundleLevelsProgressionSlotsPanelView.h"

#include "Ui/Hud/TutorialBundleLevelsProgressionSlotView.h"

namespace parlor {

void TutorialBundleLevelsProgressionSlotsPanelView::SetSlots(std::vector<TutorialBundleLevelsProgressionSlotView*> slots) {
    _slots.clear();
    for (auto* slot : slots) _slots.emplace_back(slot);
}

// With three slots, a count of 1 and index 1, slots 0 and 1 are filled, slot 1 is enlarged and
// slot 2 stays empty.
void TutorialBundleLevelsProgressionSlotsPanelView::SetSlotsState(int activeSlotsCount, int highlightedSlotIndex) {
    for (std::size_t i = 0; i < _slots.size(); ++i)
        if (auto* slot = _slots[i].Get())
            slot->SetSlotState(static_cast<int>(i) <= activeSlotsCount, static_cast<int>(i) == highlightedSlotIndex);
}

}  // namespace parlor
