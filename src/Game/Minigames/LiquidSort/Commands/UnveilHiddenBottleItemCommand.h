#pragma once

#include "Game/Minigames/LiquidSort/Commands/LiquidSortCommand.h"
#include "Game/Minigames/LiquidSort/Extensions/LiquidSortCommandCompanion.h"

namespace parlor::liquidsort {

struct UnveilHiddenBottleItemCommandParams {
    int RodIndex = 0;
    PARLOR_COMMAND_PARAMS(UnveilHiddenBottleItemCommandParams, RodIndex)
};

struct UnveilHiddenBottleItemCommandStatus : VTCommand<>::Status {
    // The topmost revealed slot.
    int ItemStartIndex = -1;
    // Units revealed, downwards from ItemStartIndex.
    int Count = 0;
};

// Reveals the hidden run on top of a bottle a pour has just left: the hidden units of the top
// one's colour.
class UnveilHiddenBottleItemCommand final
    : public LiquidSortCommand<VTInternalCommand<UnveilHiddenBottleItemCommandParams, UnveilHiddenBottleItemCommandStatus>> {
public:
    using LiquidSortCommand::LiquidSortCommand;

    static bool IsNextItemHidden(const BottleModel& bottle, int& rodItemIndex, int& count);

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_LIQUIDSORT_COMMAND_COMPANION(UnveilHiddenBottleItemCommand)

}  // namespace parlor::liquidsort
