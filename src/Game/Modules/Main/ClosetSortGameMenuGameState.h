/*
 * Supplies the state, mini-game type and scene key of the closet-sort game; what happens on
 * entering and leaving is decided in the base class.
 */
#pragma once

#include "Game/Modules/Main/GameMenuGameStateBase.h"

namespace parlor {

class ClosetSortGameMenuGameState final : public GameMenuGameStateBase {
public:
    static constexpr const char* SceneAddress = "a8278639a5d9f483b8c0d7b70b3c1a2d";

    GameStateType StateType() const override { return GameStateType::Game_ClosetSort; }

protected:
    std::optional<MiniGameType> GameType() const override { return MiniGameType::ClosetSort; }
    std::string SceneName() const override { return SceneAddress; }
};

}  // namespace parlor
