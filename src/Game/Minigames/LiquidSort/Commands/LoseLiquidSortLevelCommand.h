#pragma once

#include "Game/Minigames/LiquidSort/Commands/LiquidSortCommand.h"
#include "Game/Minigames/LiquidSort/Extensions/LiquidSortCommandCompanion.h"
#include "Game/Minigames/LiquidSort/Utils/LiquidSortRules.h"

namespace parlor::liquidsort {

// Accepted when the level is not solved, has no usable empty bottle and no pour can move a
// whole run: marks the level failed.
// A result type of its own, so a pour's listener tells it apart among the descendant results.
struct LoseLiquidSortLevelCommandResult : VTCommandResult<VTCommand<>::Params> {};

class LoseLiquidSortLevelCommand final
    : public LiquidSortCommand<VTInternalCommand<VTCommand<>::Params, VTCommand<>::Status, LoseLiquidSortLevelCommandResult>> {
public:
    static constexpr const char* NoLevelMessage = "Not playing a level";
    static constexpr const char* SolvedMessage = "Level is solved";

    using LiquidSortCommand::LiquidSortCommand;

    static bool HasEmptyBottle(LiquidSortRules::Bottles bottles) { return LiquidSortRules::HasEmptyBottle(bottles); }
    static bool HasNoMovesStatic(LiquidSortRules::Bottles bottles) { return LiquidSortRules::HasNoMoves(bottles); }
    static bool IsLevelLost(LiquidSortRules::Bottles bottles) { return LiquidSortRules::IsLost(bottles); }

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_LIQUIDSORT_COMMAND_COMPANION(LoseLiquidSortLevelCommand)

}  // namespace parlor::liquidsort
