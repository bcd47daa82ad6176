/*
 * Ties the capture-cat game to its state, its mini-game type and its scene's catalogue key; the
 * transition rules and the main-menu preload come from the base.
 */
#pragma once

#include "Game/Modules/Main/GameMenuGameStateBase.h"

namespace parlor {

class CaptureCatGameMenuGameState final : public GameMenuGameStateBase {
public:
    static constexpr const char* SceneAddress = "751bcfb29a2ba46a3ad0bcf06d02290f";

    GameStateType StateType() const override { return GameStateType::Game_CaptureCat; }

protected:
    std::optional<MiniGameType> GameType() const override { return MiniGameType::CaptureCat; }
    std::string SceneName() const override { return SceneAddress; }
};

}  // namespace parlor
