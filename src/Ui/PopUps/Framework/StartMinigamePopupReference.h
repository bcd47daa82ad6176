/*
 * Opens the mini-game start popup from a game type alone, wrapping it in the popup's parameter for
 * the inherited OpenWith.
 */
#pragma once

#include "Ui/PopUps/Framework/FrameworkPopupReference.h"
#include "Ui/PopUps/Framework/StartMinigamePopup.h"

namespace parlor {

class StartMinigamePopupReference : public FrameworkPopupReference<StartMinigamePopup> {
public:
    using FrameworkPopupReference::FrameworkPopupReference;
    engine::Task<Handle> LoadAndOpen(MiniGameType miniGameType) const { return OpenWith(Param{miniGameType}); }
};

}  // namespace parlor
