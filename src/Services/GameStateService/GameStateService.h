#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Vantor/Services/VTService.h"
#include "Schemas/GeneratedCode/GameStateEntered.h"
#include "Services/GameStateService/IGameStateService.h"
#include "Services/StateMachineService/StateMachine.h"
#include "engine/core/Signal.h"

namespace parlor {

class IAnalyticsService;

// Owns the top-level state: registers the game's states into one state machine when it is
// initialised, starts it in Boot when activated, and reports every entered state. Which changes
// are allowed is for the states to say; the service forwards, records and reports. The states
// themselves are the game's: it hands the service a factory before Init.
class GameStateService final : public VTService<IGameStateService> {
public:
    static constexpr const char* NoContextLabel = "None";
    using States = std::vector<std::shared_ptr<IState<GameStateType>>>;
    // Builds the states with the context they resolve their services through.
    using StateFactory = std::function<States(ContextBase&)>;

    GameStateService() { _receivesUpdates = false; }

    void SetStateFactory(StateFactory factory) { _stateFactory = std::move(factory); }
    // Replaces the factory's Boot state (tests of the other states, which need no start-up).
    void SetBootState(std::shared_ptr<IState<GameStateType>> bootState) { _bootState = std::move(bootState); }

    void Init(ContextBase& context) override;
    void Activate() override;

    GameStateType CurrentState() const override;
    bool IsTransitioning() const override;
    std::shared_ptr<IMiniGameLevelData> LevelToPlay() const override { return _levelToPlay; }
    void SetLevelToPlay(std::shared_ptr<IMiniGameLevelData> level) override { _levelToPlay = std::move(level); }
    bool CanTransitionTo(GameStateType stateTo) const override;
    engine::Task<StateChangeResult> ChangeState(GameStateType newState) override;
    engine::Task<void> PreloadState(GameStateType newState) override;
    engine::Task<void> UnloadPreloadedState(GameStateType stateType) override;
    std::shared_ptr<IState<GameStateType>> GetState(GameStateType stateType) const override;
    engine::Signal<GameStateType>& StateExited() override { return _stateExited; }

    // The mini-game a state plays ("ColumnSort" for both column sorts); "None" for the others.
    static std::string GetContextLabel(GameStateType type);
    // Boot, Loading and Main map to themselves, every mini-game state to InGame; false, with
    // `state` untouched, for a value outside the enumeration.
    static bool TryMapToSchemaGameState(GameStateType type, GameStateEntered::GameState& state);

private:
    void OnStateExited(GameStateType type);
    void OnStateEntered(GameStateType type);

    StateMachine<GameStateType> _stateMachine;
    StateFactory _stateFactory;
    std::shared_ptr<IState<GameStateType>> _bootState;
    std::optional<GameStateType> _previousGameState;
    std::optional<std::chrono::system_clock::time_point> _currentStateEnteredAt;
    std::shared_ptr<IMiniGameLevelData> _levelToPlay;
    engine::Signal<GameStateType> _stateExited;
    engine::ConnectionSet _connections;
    IAnalyticsService* _analyticsService = nullptr;
};

}  // namespace parlor
