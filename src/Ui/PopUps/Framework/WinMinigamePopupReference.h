/*
 * Opens the win popup with typed arguments, packing the win's result, command context, game
 * manager and menu presenter into its parameter.
 */
#pragma once

#include "Game/Core/Managers/GameManagerBase.h"
#include "Ui/PopUps/Framework/FrameworkPopupReference.h"
#include "Ui/PopUps/Framework/WinMinigamePopup.h"

namespace parlor {

class WinMinigamePopupReference : public FrameworkPopupReference<WinMinigamePopup> {
public:
    using FrameworkPopupReference::FrameworkPopupReference;
    // `winContext`: the context of the win's command chain.
    engine::Task<Handle> LoadAndOpen(const WinMinigameCommandResult& result, const CommandContext& winContext,
                                     GameManagerBase& gameManager, GameMenuScreenPresenter* menuPresenter) const {
        // Positional initialisation: the order must match the member order of
        // WinMinigamePopupParam.
        return OpenWith(Param{result, winContext, engine::Ref<GameManagerBase>(&gameManager), menuPresenter});
    }
};

}  // namespace parlor
