#pragma once

#include "Game/Modules/Booster/BoosterConfigReference.h"
#include "engine/async/Task.h"

namespace parlor {

// One booster as an older game applies it on its board; the game's booster managers implement
// it beside IViewDependant and register with the game manager as view dependants.
class IBoosterEffect {
public:
    virtual ~IBoosterEffect() = default;
    virtual const BoosterConfigReference& BoosterConfig() const = 0;
    // The booster would change something on the current board.
    virtual bool CanApply() = 0;
    virtual engine::Task<void> ApplyAsync() = 0;
};

}  // namespace parlor
