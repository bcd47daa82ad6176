#pragma once

#include <cstdint>
#include <optional>

#include "Services/GameStateService/GameStateType.h"
#include "Services/StateMachineService/IState.h"

namespace parlor {

// Base of the top-level game states: reports every exit to analytics with the time spent in the
// state, and leaves the work to the OnPreload, OnEnter and OnExit hooks.
class GameStateBase : public IState<GameStateType> {
public:
    GameStateType StateType() const override = 0;
    engine::Signal<GameStateType>& OnStateChangeRequested() override { return _onStateChangeRequested; }

    // OnEnter, then the state counts as entered from now on.
    engine::Task<void> Enter() override;
    engine::Task<void> Preload() override;
    engine::Task<void> Unload() override;
    // Reports the exit ("game_state" and a GameStateExited record under one event id), then OnExit.
    engine::Task<void> Exit() override;
    bool CanTransitionTo(GameStateType /*stateTo*/) const override { return true; }

    // Milliseconds since 1970-01-01 UTC on the engine's wall clock.
    static std::int64_t UtcNowMilliseconds();

protected:
    void RequestStateChange(GameStateType newState) { _onStateChangeRequested.Emit(newState); }
    virtual engine::Task<void> OnPreload();
    virtual engine::Task<void> OnEnter();
    virtual engine::Task<void> OnExit();

private:
    // When the last OnEnter finished; none while an entry is under way or never completed.
    std::optional<std::int64_t> _timestamp;
    engine::Signal<GameStateType> _onStateChangeRequested;
};

}  // namespace parlor
