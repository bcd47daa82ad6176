#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace parlor {

class TutorialBundleLevelsProgressionSlotView;

// The slots of one bundle size, in level order.
class TutorialBundleLevelsProgressionSlotsPanelView : public engine::Component {
public:
    TutorialBundleLevelsProgressionSlotsPanelView() { _receivesUpdates = false; }

    void SetSlots(std::vector<TutorialBundleLevelsProgressionSlotView*> slots);
    // Slot i is filled when i ≤ activeSlotsCount (the level being played included) and enlarged
    // when it is the highlighted one.
    void SetSlotsState(int activeSlotsCount, int highlightedSlotIndex);
    const std::vector<engine::Ref<TutorialBundleLevelsProgressionSlotView>>& Slots() const { return _slots; }

private:
    std::vector<engine::Ref<TutorialBundleLevelsProgressionSlotView>> _slots;
};

}  // namespace parlor
