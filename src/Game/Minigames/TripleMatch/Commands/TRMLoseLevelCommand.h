#pragma once

#include "Game/Minigames/TripleMatch/Commands/TRMCommand.h"

namespace parlor::triplematch {

struct TRMLoseLevelCommandResult : TRMPlainResult {};

// A collect's loss: the level still playable and more than 6 items in the tray. The limit is the
// tray's 7 slots, fixed like the merge at 3.
class TRMLoseLevelCommand final
    : public TRMCommand<VTInternalCommand<VTCommand<>::Params, VTCommand<>::Status, TRMLoseLevelCommandResult>> {
public:
    static constexpr int MostItemsInTray = 6;

    using TRMCommand::TRMCommand;

protected:
    bool CanExecuteInternal(const Params&, Status&) override {
        return _modelContainer && _modelContainer->CanPlay() && _modelContainer->ElementsCountInTray() > MostItemsInTray;
    }
    void ExecuteInternal(const Params&, const Status&, Result&) override { _modelContainer->SetIsLevelFailed(true); }
};

PARLOR_COMMAND_EXTENSIONS(TRMLoseLevelCommand)

}  // namespace parlor::triplematch
