#pragma once

#include "Game/Minigames/TripleMatch/Commands/TRMCommand.h"

namespace parlor::triplematch {

struct TRMResetTrayItemsCommandResult : TRMPlainResult {};

// The play-on after the tray overflowed: every tray item goes back to the end of the field, kind
// by kind in the tray's order, each open objective gets back what it counted of them, and the
// level is playable again. Not for a timed level out of time: that one takes extra time.
class TRMResetTrayItemsCommand final
    : public TRMCommand<VTCommand<VTCommand<>::Params, VTCommand<>::Status, TRMResetTrayItemsCommandResult>> {
public:
    using TRMCommand::TRMCommand;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_COMMAND_EXTENSIONS(TRMResetTrayItemsCommand)

}  // namespace parlor::triplematch
