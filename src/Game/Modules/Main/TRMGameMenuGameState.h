#pragma once

#include "Game/Modules/Main/GameMenuGameStateBase.h"
#include "engine/core/Math.h"

namespace parlor {

// Triple match plays its item pile under a weaker gravity, restored to the standard one on leaving.
// A physics world takes the gravity in force when it is made, and a pre-load (the start pop-up's)
// makes the scene's world: the pile's gravity is set for the pre-load too, and a pre-loaded scene
// unloaded unplayed puts the standard one back.
class TRMGameMenuGameState final : public GameMenuGameStateBase {
public:
    static constexpr const char* SceneAddress = "0ed6587b4f1114b3c9aec5a63c989420";
    static constexpr engine::Vector3 PileGravity{0, -1.962f, 0};
    static constexpr engine::Vector3 StandardGravity{0, -9.81f, 0};

    GameStateType StateType() const override { return GameStateType::Game_TripleMatch; }
    engine::Task<void> Unload() override;

protected:
    std::optional<MiniGameType> GameType() const override { return MiniGameType::TripleMatch; }
    std::string SceneName() const override { return SceneAddress; }
    engine::Task<void> OnPreload() override;
    engine::Task<void> OnEnter() override;
    engine::Task<void> OnExit() override;
};

}  // namespace parlor
