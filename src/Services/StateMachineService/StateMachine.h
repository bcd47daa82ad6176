#pragma once

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "Services/StateMachineService/IState.h"
#include "Services/StateMachineService/StateChangeResult.h"
#include "Utilities/ExceptionText.h"
#include "Utilities/Logging/ELog.h"
#include "engine/async/Task.h"
#include "engine/core/Signal.h"

namespace parlor {

// The printed name of a state type: EnumName(value) when the enumeration provides one (found by
// argument-dependent lookup), else its number.
template <class T>
std::string StateTypeText(T value) {
    if constexpr (requires { EnumName(value); })
        return std::string(EnumName(value));
    else
        return std::to_string(static_cast<long long>(value));
}

// A finite-state machine over an enumeration whose states enter, exit, preload and unload
// asynchronously. At most one transition runs at a time: a change asked for meanwhile is dropped
// (and logged), not queued. Main thread only. The machine's bookkeeping is shared with its running
// transitions, so destroying the machine mid-transition leaves nothing dangling.
template <class T>
    requires std::is_enum_v<T>
class StateMachine {
public:
    using State = IState<T>;
    using StatePtr = std::shared_ptr<State>;

    StateMachine() : _core(std::make_shared<Core>()) {}
    ~StateMachine() { _core->requestConnections.clear(); }
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    // Adds or replaces the state under its type; the machine listens to its change requests.
    void RegisterState(StatePtr state) {
        if (!state) {
            ELog::LogError("Cannot register null state");
            return;
        }
        T type = state->StateType();
        std::weak_ptr<Core> core = _core;
        _core->requestConnections[type] = state->OnStateChangeRequested().Connect([core](T requested) {
            if (auto live = core.lock()) ChangeStateOn(live, requested).Forget();
        });
        _core->states[type] = std::move(state);
    }
    // The current state stays current even when it is the one removed.
    void UnregisterState(T stateType) {
        _core->requestConnections.erase(stateType);
        _core->states.erase(stateType);
    }

    engine::Task<StateChangeResult> StartStateMachine(T initialState) { return ChangeStateOn(_core, initialState); }
    // Exits the current state and enters the registered state of `newStateType`, even when it is
    // the current one. States' CanTransitionTo is not consulted here.
    engine::Task<StateChangeResult> ChangeState(T newStateType) { return ChangeStateOn(_core, newStateType); }
    // Runs alongside transitions; a failing Preload fails the returned task.
    engine::Task<void> PreloadState(T newStateType) { return PreloadOn(_core, newStateType); }

    StatePtr GetState(T stateType) const {
        auto it = _core->states.find(stateType);
        return it == _core->states.end() ? nullptr : it->second;
    }
    // False while transitioning or for an unregistered type; else the current state's answer.
    bool CanTransitionTo(T stateTo) const {
        if (_core->isTransitioning) return false;
        if (!_core->states.contains(stateTo)) return false;
        if (!_core->current) return true;
        return _core->current->CanTransitionTo(stateTo);
    }

    // The enumeration's zero value until the first transition.
    T CurrentStateType() const { return _core->current ? _core->current->StateType() : T{}; }
    bool IsTransitioning() const { return _core->isTransitioning; }

    engine::Signal<T>& OnStateEntered() { return _core->entered; }
    engine::Signal<T>& OnStateExited() { return _core->exited; }
    // (from, to); raised last in a successful transition.
    engine::Signal<T, T>& OnStateTransition() { return _core->transition; }

private:
    struct Core {
        std::map<T, StatePtr> states;
        std::map<T, engine::Connection> requestConnections;
        StatePtr current;
        bool isTransitioning = false;
        engine::Signal<T> entered;
        engine::Signal<T> exited;
        engine::Signal<T, T> transition;
    };

    // Clears the flag however the transition ends, also when its frame is unwound at shutdown.
    struct TransitionFlag {
        explicit TransitionFlag(Core& core) : _core(core) { _core.isTransitioning = true; }
        ~TransitionFlag() { _core.isTransitioning = false; }
        TransitionFlag(const TransitionFlag&) = delete;
        TransitionFlag& operator=(const TransitionFlag&) = delete;

    private:
        Core& _core;
    };

    static engine::Task<StateChangeResult> ChangeStateOn(std::shared_ptr<Core> core, T newStateType) {
        if (core->isTransitioning) {
            ELog::LogError("State change to " + StateTypeText(newStateType) +
                           " dropped: another state transition is running");
            co_return StateChangeResult::Dropped;
        }
        auto it = core->states.find(newStateType);
        if (it == core->states.end()) {
            ELog::LogError("State " + StateTypeText(newStateType) + " is not registered");
            co_return StateChangeResult::NotRegistered;
        }
        co_return co_await PerformStateTransition(core, it->second);
    }

    static engine::Task<StateChangeResult> PerformStateTransition(std::shared_ptr<Core> core, StatePtr newState) {
        TransitionFlag flag(*core);  // set before the first wait, so changes meanwhile are dropped
        T previous = core->current ? core->current->StateType() : T{};
        try {
            if (StatePtr old = core->current) {
                co_await old->Exit();
                core->exited.Emit(old->StateType());
            }
            core->current = newState;
            co_await newState->Enter();
            core->entered.Emit(newState->StateType());
            core->transition.Emit(previous, newState->StateType());
        } catch (...) {
            ELog::LogError("Error during state transition to " + StateTypeText(newState->StateType()) + ": " +
                           ExceptionText(std::current_exception()));
            co_return StateChangeResult::Failed;
        }
        co_return StateChangeResult::Done;
    }

    static engine::Task<void> PreloadOn(std::shared_ptr<Core> core, T newStateType) {
        auto it = core->states.find(newStateType);
        if (it == core->states.end()) {
            ELog::LogError("State " + StateTypeText(newStateType) + " is not registered");
            co_return;
        }
        StatePtr state = it->second;
        co_await state->Preload();
    }

    std::shared_ptr<Core> _core;
};

}  // namespace parlor
