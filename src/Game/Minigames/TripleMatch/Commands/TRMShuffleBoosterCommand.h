#pragma once

#include "Game/Minigames/TripleMatch/Commands/TRMCommand.h"

namespace parlor::triplematch {

struct TRMShuffleBoosterCommandResult : TRMPlainResult {};

// The field's re-scatter: changes nothing in the level; the field plays it from the result.
class TRMShuffleBoosterCommand final
    : public TRMCommand<VTCommand<VTCommand<>::Params, VTCommand<>::Status, TRMShuffleBoosterCommandResult>> {
public:
    using TRMCommand::TRMCommand;

protected:
    bool CanExecuteInternal(const Params&, Status&) override { return _modelContainer && _modelContainer->CanPlay(); }
    void ExecuteInternal(const Params&, const Status&, Result&) override {}
};

PARLOR_COMMAND_EXTENSIONS(TRMShuffleBoosterCommand)

}  // namespace parlor::triplematch
