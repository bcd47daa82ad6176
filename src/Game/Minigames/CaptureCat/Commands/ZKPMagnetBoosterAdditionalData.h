#pragma once

#include <memory>

#include "Game/Minigames/CaptureCat/Models/CtcBlockModel.h"
#include "Game/Modules/Booster/BoosterAdditionalDataBase.h"

namespace parlor::capturecat {

// The block the player picked for the magnet.
class ZKPMagnetBoosterAdditionalData : public BoosterAdditionalDataOf<std::shared_ptr<CtcBlockModel>> {
public:
    using BoosterAdditionalDataOf::BoosterAdditionalDataOf;
};

}  // namespace parlor::capturecat
