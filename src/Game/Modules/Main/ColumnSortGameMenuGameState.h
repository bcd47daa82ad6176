/*
 * Names the scene, state and mini-game type of column sort for the shared base; the Ext variant is
 * a separate state with its own scene.
 */
#pragma once

#include "Game/Modules/Main/GameMenuGameStateBase.h"

namespace parlor {

class ColumnSortGameMenuGameState final : public GameMenuGameStateBase {
public:
    static constexpr const char* SceneAddress = "02a5dc83a89e34f11a434991f0ab749f";

    GameStateType StateType() const override { return GameStateType::Game_ColumnSort; }

protected:
    std::optional<MiniGameType> GameType() const override { return MiniGameType::ColumnSort; }
    std::string SceneName() const override { return SceneAddress; }
};

}  // namespace parlor
