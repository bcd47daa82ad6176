/*
 * Answers the base class's questions about which state, mini-game and scene this is with fixed
 * values.
 */
#pragma once

#include "Game/Modules/Main/GameMenuGameStateBase.h"

namespace parlor {

class LiquidSortGameMenuGameState final : public GameMenuGameStateBase {
public:
    // GameStateScenes lists this constant too, so registration and loading use one address.
    static constexpr const char* SceneAddress = "e94d72fa302df4e7086d88dc6d2aec95";

    GameStateType StateType() const override { return GameStateType::Game_LiquidSort; }

protected:
    std::optional<MiniGameType> GameType() const override { return MiniGameType::LiquidSort; }
    std::string SceneName() const override { return SceneAddress; }
};

}  // namespace parlor
