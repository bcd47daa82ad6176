#pragma once

#include "Game/Modules/Main/GameStateBase.h"

namespace parlor::test {

// Boot without the start-up sequence: entered at once, and left for any state but itself, so
// tests of the other states start from a booted machine.
class PassThroughBootState final : public GameStateBase {
public:
    GameStateType StateType() const override { return GameStateType::Boot; }
    bool CanTransitionTo(GameStateType stateTo) const override { return stateTo != GameStateType::Boot; }
};

}  // namespace parlor::test
