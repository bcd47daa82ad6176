#pragma once

#include "Game/Modules/Main/GameStateSceneBase.h"

namespace parlor {

// Base of the nine mini-game states. A mini-game is left only for the main menu (or Loading, which
// has no state), and once its scene is shown the main-menu scene is pre-loaded in the background,
// so that going back shows no loading curtain.
class GameMenuGameStateBase : public GameStateSceneBase {
public:
    bool CanTransitionTo(GameStateType stateTo) const override {
        return stateTo == GameStateType::Loading || stateTo == GameStateType::Main;
    }

protected:
    engine::Task<void> OnEnter() override;
};

}  // namespace parlor
