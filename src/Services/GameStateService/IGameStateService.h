#pragma once

#include <memory>

#include "Services/GameStateService/GameStateType.h"
#include "Services/StateMachineService/IState.h"
#include "Services/StateMachineService/StateChangeResult.h"
#include "engine/async/Task.h"
#include "engine/core/Signal.h"

namespace parlor {

class IMiniGameLevelData;

// The top-level state of the application: boot, the main menu or one mini-game scene.
class IGameStateService {
public:
    virtual ~IGameStateService() = default;

    virtual GameStateType CurrentState() const = 0;
    // A change is under way.
    virtual bool IsTransitioning() const = 0;
    // The level the next mini-game state plays; kept until somebody sets another.
    virtual std::shared_ptr<IMiniGameLevelData> LevelToPlay() const = 0;
    virtual void SetLevelToPlay(std::shared_ptr<IMiniGameLevelData> level) = 0;

    // Whether the current state would allow a change to `stateTo` now.
    virtual bool CanTransitionTo(GameStateType stateTo) const = 0;
    // Completes when the change is over, or at once when it is dropped (another change runs) or
    // has no state; says which. The states' rules are not consulted: callers ask first.
    virtual engine::Task<StateChangeResult> ChangeState(GameStateType newState) = 0;
    // A scene state loads its scene hidden. Fails with the state's failure.
    virtual engine::Task<void> PreloadState(GameStateType newState) = 0;
    // Awaits the state's Unload; fails for a type without a registered state.
    virtual engine::Task<void> UnloadPreloadedState(GameStateType stateType) = 0;
    virtual std::shared_ptr<IState<GameStateType>> GetState(GameStateType stateType) const = 0;

    // Raised with each exited state type.
    virtual engine::Signal<GameStateType>& StateExited() = 0;
};

}  // namespace parlor
