#pragma once

#include <memory>
#include <vector>

#include "Game/Minigames/TripleMatch/Commands/TRMCommand.h"

namespace parlor::triplematch {

struct TRMCollectItemCommandParams {
    std::shared_ptr<GameItemModel> Item;
    PARLOR_COMMAND_PARAMS(TRMCollectItemCommandParams, Item)
};

struct TRMCollectItemCommandResult : VTCommandResult<TRMCollectItemCommandParams> {
    // The three items of the kind, in arrival order, when this collect completed them; else empty.
    std::vector<std::shared_ptr<GameItemModel>> MergedModels;
};

// A tapped item from the field into the tray; the third of a kind merges the kind's three away.
// The item counts against its kind's objective as it enters the tray. Then, once per collect,
// one outcome: the countdown's win first, and the loss on more than 6 items only when the
// collect did not win the level.
class TRMCollectItemCommand final
    : public TRMCommand<VTCommand<TRMCollectItemCommandParams, VTCommand<>::Status, TRMCollectItemCommandResult>> {
public:
    static constexpr std::size_t MergeCount = 3;

    using TRMCommand::TRMCommand;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_COMMAND_EXTENSIONS(TRMCollectItemCommand)

}  // namespace parlor::triplematch
