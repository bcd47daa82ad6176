/*
 * Declares the command that ends a block's selection, with the block id it takes and the reasons
 * for which it can be refused.
 */
#pragma once

#include <cstdint>

#include "Game/Minigames/CaptureCat/Commands/CtcLevelCommand.h"

namespace parlor::capturecat {

struct DeselectBlockCommandParams {
    std::int32_t BlockId = 0;
    PARLOR_COMMAND_PARAMS(DeselectBlockCommandParams, BlockId)
};

// A refusal sets one of these flags together with ReasonMessage; a passed check leaves both false.
struct DeselectBlockCommandStatus : VTCommand<>::Status {
    // Also set when no level is set up, since there is then no board to search.
    bool BlockNotFound = false;
    bool BlockNotSelected = false;
};

// A finger lifted from a block: deselects it and every Selected member of its combined group.
class DeselectBlockCommand final : public CtcLevelCommand<VTCommand<DeselectBlockCommandParams, DeselectBlockCommandStatus>> {
public:
    static constexpr const char* BlockNotFoundMessage = "Block not found.";
    static constexpr const char* NotSelectedMessage = "Block is not selected.";

    using CtcLevelCommand::CtcLevelCommand;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_COMMAND_EXTENSIONS(DeselectBlockCommand)

}  // namespace parlor::capturecat
