#pragma once

#include <memory>

#include "Game/Minigames/ArrowsAway/Commands/ARACommand.h"
#include "Game/Modules/Booster/BoosterAdditionalDataBase.h"
#include "Game/Modules/Booster/IBoosterStatus.h"

namespace parlor::arrowsaway {

// The arrow the player picked for the eraser.
class ARAEraserBoosterAdditionalData : public BoosterAdditionalDataOf<std::shared_ptr<ARAArrowModel>> {
public:
    using BoosterAdditionalDataOf::BoosterAdditionalDataOf;
};

struct ARAEraserBoosterCommandParams {
    std::shared_ptr<ARAEraserBoosterAdditionalData> AdditionalData;
    PARLOR_COMMAND_PARAMS(ARAEraserBoosterCommandParams, AdditionalData)
};

struct ARAEraserBoosterCommandStatus : VTCommand<>::Status, BoosterStatusFields {};

// The eraser booster: removes the picked arrow, whatever blocks it, then checks for the win.
// Asked without a pick it refuses, lists every arrow as a target and asks for one.
class ARAEraserBoosterCommand final
    : public ARACommand<VTInternalCommand<ARAEraserBoosterCommandParams, ARAEraserBoosterCommandStatus>> {
public:
    using BoosterAdditionalData = ARAEraserBoosterAdditionalData;

    using ARACommand::ARACommand;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_COMMAND_EXTENSIONS(ARAEraserBoosterCommand)

}  // namespace parlor::arrowsaway
