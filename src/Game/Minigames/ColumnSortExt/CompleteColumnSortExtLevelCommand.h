#pragma once

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Minigames/ColumnSortExt/ColumnSortExtCommand.h"

namespace parlor::columnsortext {

// Ends a won level: marks it solved and runs the meta-game's level win, which the win check does
// not run itself. The board runs it once it hears the win check succeed; a second run is refused,
// so the win reaches the progression once.
class CompleteColumnSortExtLevelCommand final : public ColumnSortExtCommand<VTCommand<VTCommand<>::Params>> {
public:
    static constexpr const char* LevelEndedMessage = "Level has ended.";

    using ColumnSortExtCommand::ColumnSortExtCommand;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_COMMAND_EXTENSIONS(CompleteColumnSortExtLevelCommand)

}  // namespace parlor::columnsortext
