#pragma once

#include <functional>

#include "Game/Modules/Main/GameStateBase.h"

namespace parlor {

// The first game state: entering it runs the application's start-up sequence. Until that has
// returned no change is allowed, and Boot is never entered again.
class BootGameState final : public GameStateBase {
public:
    // Set only by a level-editing host that plays levels through the application; several parts
    // of the game behave differently while it is set.
    static inline bool IsUsingLevelEditor = false;
    // Called by the win flow instead of its normal win while IsUsingLevelEditor is set.
    static inline std::function<void()> BackToEditorDelegate;

    GameStateType StateType() const override { return GameStateType::Boot; }
    bool CanTransitionTo(GameStateType stateTo) const override {
        return stateTo != GameStateType::Boot && _isInitialized;
    }

protected:
    engine::Task<void> OnEnter() override;

private:
    // The start-up sequence; its steps come with the services they drive.
    engine::Task<void> InitializeBootServices();

    bool _isInitialized = false;
};

}  // namespace parlor
