#pragma once

#include <string>

#include "Game/Minigames/LiquidSort/Commands/LiquidSortCommand.h"
#include "Game/Minigames/LiquidSort/Commands/MoveBottleItemCommandParams.h"
#include "Game/Minigames/LiquidSort/Commands/MoveBottleItemCommandStatus.h"
#include "Game/Minigames/LiquidSort/Extensions/LiquidSortCommandCompanion.h"

namespace parlor::liquidsort {

// The player's pour: the top run of the source into the target, as much as fits. Then, as its
// children and in this order, the reveal of the source's hidden top, the lifting of the veils
// the target's colour opens, the thaw of a completed target's row neighbours, the win and the
// loss, each when its check passes.
class MoveBottleItemCommand final
    : public LiquidSortCommand<VTCommand<MoveBottleItemCommandParams, MoveBottleItemCommandStatus>> {
public:
    static constexpr const char* NoLevelMessage = "No level anymore";
    static constexpr const char* LevelEndedMessage = "Level is won of lost";
    static constexpr const char* SourceOutOfRangeMessage = "Source Rod index is out of range.";
    static constexpr const char* TargetOutOfRangeMessage = "Target Rod index is out of range.";

    using LiquidSortCommand::LiquidSortCommand;

    // May the bottle be poured from; a hidden top passes with no unit and a run of 0.
    static bool CanMoveItemsFromSource(const BottleModel& source, int& foundElements, int& startingIndex,
                                       const BottleItemModel*& itemData, std::string& reasonMessage);
    // What the bottle offers as a target.
    static void CanMoveTowardsTargetRod(const BottleModel& target, int& freeTargetSlots, const BottleItemModel*& targetItemData,
                                        int& targetRodStartElementIndex, bool& isTargetRodUniform);
    // The whole pour rule on two bottles; fills the status and, on a refusal, its reason.
    static bool CanMoveFromTo(Status& status, const BottleModel& target, const BottleModel& source);

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_LIQUIDSORT_COMMAND_COMPANION(MoveBottleItemCommand)

}  // namespace parlor::liquidsort
