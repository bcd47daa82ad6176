#pragma once

#include <cstdint>
#include <memory>

#include "Game/Minigames/TripleMatch/Commands/TRMCommand.h"

namespace parlor::triplematch {

struct TRMRemoveItemFromObjectivesParams {
    TRMGameItemType ItemType = TRMGameItemType::Item1;
    std::int32_t Count = 0;
    PARLOR_COMMAND_PARAMS(TRMRemoveItemFromObjectivesParams, ItemType, Count)
};

struct TRMRemoveItemFromObjectivesStatus : VTCommand<>::Status {
    // The count reaches 0: the objective leaves the list.
    bool IsObjectiveFinished = false;
    std::shared_ptr<TRMObjectiveModel> AffectedObjective;
};

// Counts collected items of a kind against the first open objective of that kind. An objective
// whose count is at most the items counted is finished at 0 (never left open below 1) and
// leaves the list; the last one to go runs the win.
class TRMRemoveItemFromObjectives final
    : public TRMCommand<VTInternalCommand<TRMRemoveItemFromObjectivesParams, TRMRemoveItemFromObjectivesStatus>> {
public:
    using TRMCommand::TRMCommand;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_COMMAND_EXTENSIONS(TRMRemoveItemFromObjectives)

}  // namespace parlor::triplematch
