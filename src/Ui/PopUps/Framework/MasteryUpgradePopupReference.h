/*
 * Opens the mastery badge popup for one mini-game, wrapping the type in the popup's parameter so
 * callers needn't build it.
 */
#pragma once

#include "Ui/PopUps/Framework/FrameworkPopupReference.h"
#include "Ui/PopUps/Framework/MasteryUpgradePopup.h"

namespace parlor {

class MasteryUpgradePopupReference : public FrameworkPopupReference<MasteryUpgradePopup> {
public:
    using FrameworkPopupReference::FrameworkPopupReference;
    engine::Task<Handle> LoadAndOpen(MiniGameType miniGameType) const { return OpenWith(Param{miniGameType}); }
};

}  // namespace parlor
