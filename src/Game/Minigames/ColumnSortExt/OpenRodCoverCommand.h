#pragma once

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Minigames/ColumnSortExt/ColumnSortExtCommand.h"
#include "Game/Minigames/ColumnSortExt/ColumnSortExtRules.h"

namespace parlor::columnsortext {

struct OpenRodCoverCommandParams {
    int RodIndex = 0;
    PARLOR_COMMAND_PARAMS(OpenRodCoverCommandParams, RodIndex)
};

// Lifts the veil of a covered rod once a rod of the veil's item kind is completed. Only the move
// runs it, for every covered rod that the rod it completed unlocks.
class OpenRodCoverCommand final : public ColumnSortExtCommand<VTInternalCommand<OpenRodCoverCommandParams>> {
public:
    static constexpr const char* NotCoveredMessage = ColumnSortExtRules::NotCoveredMessage;
    static constexpr const char* NotUnlockedMessage = ColumnSortExtRules::NotUnlockedMessage;

    using ColumnSortExtCommand::ColumnSortExtCommand;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_COMMAND_EXTENSIONS(OpenRodCoverCommand)

}  // namespace parlor::columnsortext
