#pragma once

#include <cstdint>

#include "Game/Minigames/CaptureCat/Commands/CtcLevelCommand.h"

namespace parlor::capturecat {

struct DestroyBlockCommandParams {
    std::int32_t BlockId = 0;
    PARLOR_COMMAND_PARAMS(DestroyBlockCommandParams, BlockId)
};

struct DestroyBlockCommandStatus : VTCommand<>::Status {
    bool ContainerNotAvailable = false;
    bool BlockNotFound = false;
    bool BlockAlreadyDestroyed = false;
    bool BlockNotBeingDestroyed = false;
};

struct DestroyBlockCommandResult : VTCommandResult<DestroyBlockCommandParams, DestroyBlockCommandStatus> {
    // The destruction changed the block's combined group.
    bool GroupSplit = false;
};

// Finishes a block whose capacity is spent, once its destruction has played: it is Destroyed and
// its group's survivors regroup. Once per block.
class DestroyBlockCommand final
    : public CtcLevelCommand<VTCommand<DestroyBlockCommandParams, DestroyBlockCommandStatus, DestroyBlockCommandResult>> {
public:
    static constexpr const char* NoContainerMessage = "Model container is no longer available.";
    static constexpr const char* BlockNotFoundMessage = "Block not found.";
    static constexpr const char* AlreadyDestroyedMessage = "Block is already destroyed.";

    using CtcLevelCommand::CtcLevelCommand;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_COMMAND_EXTENSIONS(DestroyBlockCommand)

}  // namespace parlor::capturecat
