#pragma once

#include <memory>

#include "Game/Minigames/LiquidSort/Commands/LiquidSortCommand.h"
#include "Game/Minigames/LiquidSort/Extensions/LiquidSortCommandCompanion.h"

namespace parlor::liquidsort {

struct AddExtraBottleCommandStatus : VTCommand<>::Status {
    // The index the new bottle takes.
    int BottleId = 0;
    // Extra bottles added before this one.
    int ExtraBottleIndex = 0;
    std::shared_ptr<BottleModel> Model;
};

struct AddExtraBottleCommandResult : VTCommandResult<VTCommand<>::Params, AddExtraBottleCommandStatus> {};

// The extra-bottle booster: an empty bottle of 4 slots, at most 3 per level, on the row the
// platform rule picks. It also turns a lost level back into a playable one; a solved level takes
// none.
class AddExtraBottleCommand final
    : public LiquidSortCommand<VTCommand<VTCommand<>::Params, AddExtraBottleCommandStatus, AddExtraBottleCommandResult>> {
public:
    static constexpr int MaxExtraRodCount = 3;
    static constexpr int ExtraRodHeight = 4;
    static constexpr int MaxBottleOnThePlatform = 7;
    static constexpr const char* MaxReachedMessage = "Maximum amount of extra bottles is used";
    static constexpr const char* SolvedMessage = "Level is solved";

    using LiquidSortCommand::LiquidSortCommand;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_LIQUIDSORT_COMMAND_COMPANION(AddExtraBottleCommand)

}  // namespace parlor::liquidsort
