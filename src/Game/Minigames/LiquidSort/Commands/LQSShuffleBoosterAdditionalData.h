#pragma once

#include <memory>

#include "Game/Minigames/LiquidSort/Models/BottleModel.h"
#include "Game/Modules/Booster/BoosterAdditionalDataBase.h"

namespace parlor::liquidsort {

// The bottle the player chose for the shuffle booster.
class LQSShuffleBoosterAdditionalData : public BoosterAdditionalDataOf<std::shared_ptr<const BottleModel>> {
public:
    using BoosterAdditionalDataOf::BoosterAdditionalDataOf;
};

}  // namespace parlor::liquidsort
