#pragma once

#include "Game/Modules/Main/GameStateSceneBase.h"
#include "engine/core/Ref.h"

namespace parlor {

// The main-menu scene's state. It may be left for any state but itself and Boot.
class MainMenuGameState final : public GameStateSceneBase {
public:
    static constexpr const char* MainMenuScene = "6594f5347105a4bf3b8bd7516c0365c5";

    // `context` is the boot scene's, through which the state finds its services.
    explicit MainMenuGameState(ContextBase& context);

    GameStateType StateType() const override { return GameStateType::Main; }
    bool CanTransitionTo(GameStateType stateTo) const override {
        return stateTo != GameStateType::Main && stateTo != GameStateType::Boot;
    }

protected:
    std::optional<MiniGameType> GameType() const override { return std::nullopt; }
    std::string SceneName() const override { return MainMenuScene; }

private:
    engine::Ref<ContextBase> _serviceContext;
};

}  // namespace parlor
