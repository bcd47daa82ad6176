/*
 * Wraps a state machine of top-level states and turns its signals into reports. Init registers the
 * states and connects the signals, and Activate then starts the machine in Boot, so Init has to
 * come first. An exit records the state as the previous one and is passed on through StateExited;
 * an entry measures the time since the last entry and goes to GameStateReporting. State queries
 * and changes are forwarded to the machine.
 */
#include "Services/GameStateService/GameStateService.h"

#include <stdexcept>
#include <string>

#include "Contexts/ContextBase.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/GameStateService/GameStateReporting.h"
#include "engine/core/Engine.h"
#include "engine/core/SystemClock.h"

namespace parlor {

void GameStateService::Init(ContextBase& context) {
    _analyticsService = &context.GetService<IAnalyticsService>();

    States states = _stateFactory ? _stateFactory(context) : States{};
    bool bootRegistered = false;
    for (auto& state : states) {
        // The replacement takes the place of the factory's Boot state, so just one of them is
        // registered; null entries are skipped below.
        if (_bootState && state && state->StateType() == GameStateType::Boot) state = _bootState;
        if (!state) continue;
        bootRegistered = bootRegistered || state->StateType() == GameStateType::Boot;
        _stateMachine.RegisterState(state);
    }
    // Covers a factory that gives no Boot state, and no factory at all, where the list is empty.
    if (_bootState && !bootRegistered) _stateMachine.RegisterState(_bootState);

    // Connected before Activate starts the machine, so the first entry into Boot is reported too.
    _connections.Add(_stateMachine.OnStateEntered().Connect([this](GameStateType type) { OnStateEntered(type); }));
    _connections.Add(_stateMachine.OnStateExited().Connect([this](GameStateType type) { OnStateExited(type); }));
}

// The start is not awaited: Activate does not wait for Boot to finish.
void GameStateService::Activate() { _stateMachine.StartStateMachine(GameStateType::Boot).Forget(); }

GameStateType GameStateService::CurrentState() const { return _stateMachine.CurrentStateType(); }

bool GameStateService::IsTransitioning() const { return _stateMachine.IsTransitioning(); }

bool GameStateService::CanTransitionTo(GameStateType stateTo) const { return _stateMachine.CanTransitionTo(stateTo); }

engine::Task<StateChangeResult> GameStateService::ChangeState(GameStateType newState) {
    return _stateMachine.ChangeState(newState);
}

engine::Task<void> GameStateService::PreloadState(GameStateType newState) { return _stateMachine.PreloadState(newState); }

engine::Task<void> GameStateService::UnloadPreloadedState(GameStateType stateType) {
    // The shared pointer lives in the coroutine, so the state stays alive until Unload has
    // finished.
    auto state = _stateMachine.GetState(stateType);
    if (!state) throw std::invalid_argument("No game state is registered for " + std::string(EnumName(stateType)));
    co_await state->Unload();
}

std::shared_ptr<IState<GameStateType>> GameStateService::GetState(GameStateType stateType) const {
    return _stateMachine.GetState(stateType);
}

std::string GameStateService::GetContextLabel(GameStateType type) {
    switch (type) {
        case GameStateType::Game_TableSort: return "TableSort";
        case GameStateType::Game_ColumnSort:
        case GameStateType::Game_ColumnSortExt: return "ColumnSort";
        case GameStateType::Game_ClosetSort: return "ClosetSort";
        case GameStateType::Game_TileSort: return "TileSort";
        case GameStateType::Game_LiquidSort: return "LiquidSort";
        case GameStateType::Game_ArrowsAway: return "ArrowsAway";
        case GameStateType::Game_CaptureCat: return "CaptureCat";
        case GameStateType::Game_TripleMatch: return "TripleMatch";
        // Boot, Loading and Main end here. A new mini-game state needs its own case above, or it
        // is reported as InGame with no gameplay.
        default: return NoContextLabel;
    }
}

bool GameStateService::TryMapToSchemaGameState(GameStateType type, GameStateEntered::GameState& state) {
    switch (type) {
        case GameStateType::Boot: state = GameStateEntered::GameState::Boot; return true;
        case GameStateType::Loading: state = GameStateEntered::GameState::Loading; return true;
        case GameStateType::Main: state = GameStateEntered::GameState::Main; return true;
        default: break;
    }
    // EnumName gives an empty name for a value outside its table, which serves as the range check;
    // the named states left at this point are the mini-games.
    if (EnumName(type).empty()) return false;
    state = GameStateEntered::GameState::InGame;
    return true;
}

void GameStateService::OnStateExited(GameStateType type) {
    // Relies on the machine raising the exit before the next entry: leaving Main stores Main, and
    // the entry into Game_TileSort then reports it as the previous state.
    _previousGameState = type;
    _stateExited.Emit(type);
}

void GameStateService::OnStateEntered(GameStateType type) {
    auto now = GetEngine().Clock().UtcNow();
    // Counted from entry to entry, so the time spent changing states is included: Main entered at
    // 10.0 s and the next state at 72.5 s give 62500. The first entry has nothing to measure from
    // and reports 0.
    std::int64_t previousDuration =
        _currentStateEnteredAt
            ? std::chrono::duration_cast<std::chrono::milliseconds>(now - *_currentStateEnteredAt).count()
            : 0;
    _currentStateEnteredAt = now;
    GameStateReporting::ReportEntered(*_analyticsService, type, previousDuration, _previousGameState);
}

}  // namespace parlor
