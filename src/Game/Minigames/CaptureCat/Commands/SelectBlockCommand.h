#pragma once

#include <cstdint>

#include "Game/Minigames/CaptureCat/Commands/CtcLevelCommand.h"

namespace parlor::capturecat {

struct SelectBlockCommandParams {
    std::int32_t BlockId = 0;
    PARLOR_COMMAND_PARAMS(SelectBlockCommandParams, BlockId)
};

struct SelectBlockCommandStatus : VTCommand<>::Status {
    bool BlockNotFound = false;
    bool BlockNotInteractable = false;
};

// A finger down on a block: selects it and every Unselected member of its combined group, touching
// or not.
class SelectBlockCommand final : public CtcLevelCommand<VTCommand<SelectBlockCommandParams, SelectBlockCommandStatus>> {
public:
    static constexpr const char* BlockNotFoundMessage = "Block not found.";
    static constexpr const char* NotInteractableMessage = "Block is not interactable.";

    using CtcLevelCommand::CtcLevelCommand;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_COMMAND_EXTENSIONS(SelectBlockCommand)

}  // namespace parlor::capturecat
