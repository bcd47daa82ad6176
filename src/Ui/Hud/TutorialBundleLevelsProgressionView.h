#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace parlor {

class TutorialBundleLevelsProgressionSlotsPanelView;

// The HUD's row of a tutorial bundle's levels: shown only for bundles of 3 or 5 levels. Its
// activity tells the other HUD widgets that the level is in a bundle.
class TutorialBundleLevelsProgressionView : public engine::Component {
public:
    TutorialBundleLevelsProgressionView() { _receivesUpdates = false; }

    void SetPanels(TutorialBundleLevelsProgressionSlotsPanelView* panel3, TutorialBundleLevelsProgressionSlotsPanelView* panel5);
    void SetProgression(int levelsCompletedInBundle, int totalLevelsInBundle, int currentLevelIndex);
    bool IsShown() const;

private:
    engine::Ref<TutorialBundleLevelsProgressionSlotsPanelView> _panel3;
    engine::Ref<TutorialBundleLevelsProgressionSlotsPanelView> _panel5;
};

}  // namespace parlor
