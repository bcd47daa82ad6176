#pragma once

#include "engine/async/Task.h"

namespace parlor {

class GameManagerBase;
class GameMenuScreenPresenter;

// The steps the level flow's pop-ups and commands share.
struct LevelFlowSteps {
    // Tears the level down and starts the mini-game's next attempt through the level start; its
    // listener launches the level under the same manager and refreshes the HUD (the manager's
    // when none is given). A start that is refused (no lives left) goes back to the main menu.
    // True once the level was launched.
    static engine::Task<bool> StartNextAttempt(GameManagerBase& gameManager, GameMenuScreenPresenter* hud);
    // Back to the main menu at the next frame, when the current state allows it then.
    static engine::Task<void> BackToMainMenu();
};

}  // namespace parlor
