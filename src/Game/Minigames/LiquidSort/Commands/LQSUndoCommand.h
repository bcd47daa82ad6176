#pragma once

#include <string>

#include "Game/Minigames/LiquidSort/Commands/LiquidSortCommand.h"
#include "Game/Minigames/LiquidSort/Extensions/LiquidSortCommandCompanion.h"

namespace parlor::liquidsort {

struct LQSUndoCommandStatus : VTCommand<>::Status {
    int OriginalSourceRodIndex = 0;
    int OriginalTargetRodIndex = 0;
    int OriginalSourceRodStartElementIndex = 0;
    int OriginalTargetRodStartElementIndex = 0;
    bool IsOriginalTargetRodCompleted = false;
    int MoveAmount = 0;
};

struct LQSUndoCommandResult : VTCommandResult<VTCommand<>::Params, LQSUndoCommandStatus> {};

// The undo booster: takes back the last pour. Only the units and the target's completion come
// back; reveals, lifted veils and thaws stay.
class LQSUndoCommand final : public LiquidSortCommand<VTCommand<VTCommand<>::Params, LQSUndoCommandStatus, LQSUndoCommandResult>> {
public:
    using LiquidSortCommand::LiquidSortCommand;

    // "Level is either lost: {0} or solved: {1}", written True or False.
    static std::string NotPlayableMessage(const LiquidSortModelContainer& container);

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_LIQUIDSORT_COMMAND_COMPANION(LQSUndoCommand)

}  // namespace parlor::liquidsort
