/*
 * Ties the shared game-menu state to the ArrowsAway mini-game by supplying its state type, game
 * type and scene; the rest comes from GameMenuGameStateBase.
 */
#pragma once

#include "Game/Modules/Main/GameMenuGameStateBase.h"

namespace parlor {

class ARAGameMenuGameState final : public GameMenuGameStateBase {
public:
    static constexpr const char* SceneAddress = "e6bcf9243c90d448099791b3e39eff1c";

    GameStateType StateType() const override { return GameStateType::Game_ArrowsAway; }

protected:
    std::optional<MiniGameType> GameType() const override { return MiniGameType::ArrowsAway; }
    std::string SceneName() const override { return SceneAddress; }
};

}  // namespace parlor
