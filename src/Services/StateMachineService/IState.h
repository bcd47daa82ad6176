#pragma once

#include <type_traits>

#include "engine/async/Task.h"
#include "engine/core/Signal.h"

namespace parlor {

// A state of a StateMachine<T>, registered under its StateType.
template <class T>
    requires std::is_enum_v<T>
class IState {
public:
    virtual ~IState() = default;

    virtual T StateType() const = 0;
    // Raised by the state to ask its machine for a change.
    virtual engine::Signal<T>& OnStateChangeRequested() = 0;
    virtual bool CanTransitionTo(T stateTo) const = 0;
    virtual engine::Task<void> Enter() = 0;
    virtual engine::Task<void> Exit() = 0;
    // Prepares the state ahead of time without entering it.
    virtual engine::Task<void> Preload() = 0;
    // Drops what Preload prepared.
    virtual engine::Task<void> Unload() = 0;
};

}  // namespace parlor
