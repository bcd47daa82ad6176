#pragma once

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Minigames/ColumnSortExt/ColumnSortExtCommand.h"
#include "Game/Minigames/ColumnSortExt/ColumnSortExtRules.h"

namespace parlor::columnsortext {

struct UnveilHiddenRodItemCommandParams {
    int RodIndex = 0;
    PARLOR_COMMAND_PARAMS(UnveilHiddenRodItemCommandParams, RodIndex)
};

struct UnveilHiddenRodItemCommandStatus : VTCommand<>::Status {
    // The slot of the item that is unveiled.
    int RodItemIndex = -1;
};

// Turns the rod's top item face up when it is hidden. Only the move runs it, with a valid rod.
class UnveilHiddenRodItemCommand final
    : public ColumnSortExtCommand<VTInternalCommand<UnveilHiddenRodItemCommandParams, UnveilHiddenRodItemCommandStatus>> {
public:
    static constexpr const char* NotHiddenMessage = ColumnSortExtRules::NotHiddenMessage;

    using ColumnSortExtCommand::ColumnSortExtCommand;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_COMMAND_EXTENSIONS(UnveilHiddenRodItemCommand)

}  // namespace parlor::columnsortext
