/*
 * Picks the slot panel that fits the bundle's size and passes the progress on to it. The object's
 * own active flag doubles as the answer to IsShown, so no separate flag can drift from it.
 */
#include "Ui/Hud/TutorialBundleLevelsProgressionView.h"

#include "Ui/Hud/TutorialBundleLevelsProgressionSlotsPanelView.h"
#include "engine/core/GameObject.h"

namespace parlor {

void TutorialBundleLevelsProgressionView::SetPanels(TutorialBundleLevelsProgressionSlotsPanelView* panel3,
                                                    TutorialBundleLevelsProgressionSlotsPanelView* panel5) {
    _panel3 = panel3;
    _panel5 = panel5;
}

void TutorialBundleLevelsProgressionView::SetProgression(int levelsCompletedInBundle, int totalLevelsInBundle,
                                                         int currentLevelIndex) {
    // A size other than 3 or 5, or a matching panel that is not set, gives null and hides the
    // whole row.
    TutorialBundleLevelsProgressionSlotsPanelView* shown =
        totalLevelsInBundle == 3 ? _panel3.Get() : totalLevelsInBundle == 5 ? _panel5.Get() : nullptr;
    GetGameObject().SetActive(shown != nullptr);
    if (!shown) return;
    // Only one panel may show, so the other is switched off here, as after a change from 3 to 5
    // levels.
    for (auto* panel : {_panel3.Get(), _panel5.Get()})
        if (panel) panel->GetGameObject().SetActive(panel == shown);
    shown->SetSlotsState(levelsCompletedInBundle, currentLevelIndex);
}

bool TutorialBundleLevelsProgressionView::IsShown() const { return GetGameObject().ActiveSelf(); }

}  // namespace parlor
