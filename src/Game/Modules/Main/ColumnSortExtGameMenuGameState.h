#pragma once

#include "Game/Modules/Main/GameMenuGameStateBase.h"

namespace parlor {

class ColumnSortExtGameMenuGameState final : public GameMenuGameStateBase {
public:
    // Addressed by its scene path rather than a catalogue key.
    static constexpr const char* SceneAddress = "Assets/Scenes/GameScene_ColumnSortExt.scene";

    GameStateType StateType() const override { return GameStateType::Game_ColumnSortExt; }

protected:
    std::optional<MiniGameType> GameType() const override { return MiniGameType::ColumnSortExt; }
    std::string SceneName() const override { return SceneAddress; }
};

}  // namespace parlor
