/*
 * Ties the tile-sort game to the shared menu game state: it supplies the state type, game type and
 * scene, and inherits the behaviour.
 */
#pragma once

#include "Game/Modules/Main/GameMenuGameStateBase.h"

namespace parlor {

class TileSortGameMenuGameState final : public GameMenuGameStateBase {
public:
    static constexpr const char* SceneAddress = "901bc222792014d7097ecb5de3d428fe";

    GameStateType StateType() const override { return GameStateType::Game_TileSort; }

protected:
    std::optional<MiniGameType> GameType() const override { return MiniGameType::TileSort; }
    std::string SceneName() const override { return SceneAddress; }
};

}  // namespace parlor
