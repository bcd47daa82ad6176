#pragma once

#include <memory>

#include "Game/Minigames/CaptureCat/Models/CtcCatModel.h"
#include "Game/Modules/Booster/BoosterAdditionalDataBase.h"

namespace parlor::capturecat {

// The cat the player picked for the balloon.
class ZKPBalloonBoosterAdditionalData : public BoosterAdditionalDataOf<std::shared_ptr<CtcCatModel>> {
public:
    using BoosterAdditionalDataOf::BoosterAdditionalDataOf;
};

}  // namespace parlor::capturecat
