#pragma once

#include "Framework/Vantor/Models/VTModel.h"
#include "Game/Minigames/LiquidSort/Models/BottleItemConfigReference.h"

namespace parlor::liquidsort {

// One slot of a bottle: a unit of the config's colour, or nothing when no config is set.
class BottleItemModel : public VTModel {
public:
    BottleItemModel() = default;
    BottleItemModel(BottleItemConfigReference config, bool isHidden) : Config(std::move(config)), IsHidden(isHidden) {}
    BottleItemModel(const BottleItemModel&) = default;
    BottleItemModel& operator=(const BottleItemModel&) = default;

    BottleItemConfigReference Config;
    // The unit keeps its colour, the player does not see it.
    bool IsHidden = false;

    bool IsEmpty() const { return !Config.IsSet(); }
    // Same colour (a hidden unit's true colour counts here).
    bool SameColor(const BottleItemModel& other) const { return Config.SameColor(other.Config); }
};

}  // namespace parlor::liquidsort
