/*
 * Ties the table-sort game to the shared menu game state by supplying its state type, game type
 * and scene; the behaviour itself is inherited.
 */
#pragma once

#include "Game/Modules/Main/GameMenuGameStateBase.h"

namespace parlor {

class TableSortGameMenuGameState final : public GameMenuGameStateBase {
public:
    static constexpr const char* SceneAddress = "793b09058492e414ba63b28bbd1d695d";

    GameStateType StateType() const override { return GameStateType::Game_TableSort; }

protected:
    std::optional<MiniGameType> GameType() const override { return MiniGameType::TableSort; }
    std::string SceneName() const override { return SceneAddress; }
};

}  // namespace parlor
