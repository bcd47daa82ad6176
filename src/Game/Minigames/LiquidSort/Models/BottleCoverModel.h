#pragma once

#include "Framework/Vantor/Models/VTModel.h"
#include "Game/Minigames/LiquidSort/Models/BottleItemConfigReference.h"

namespace parlor::liquidsort {

// The veil over a bottle: the colour whose completed bottle lifts it.
class BottleCoverModel : public VTModel {
public:
    BottleCoverModel() = default;
    explicit BottleCoverModel(BottleItemConfigReference unlockItemConfig) : UnlockItemConfig(std::move(unlockItemConfig)) {}
    BottleCoverModel(const BottleCoverModel&) = default;
    BottleCoverModel& operator=(const BottleCoverModel&) = default;

    BottleItemConfigReference UnlockItemConfig;
};

}  // namespace parlor::liquidsort
