/*
 * Checks a pour between two bottles, carries it out, and then runs the follow-up commands that it
 * may have made possible. LiquidSortRules does the calculation, and the resulting plan travels
 * through the status from check to execution. The same status is stored with the params in the
 * move list, where undo finds the slots and amount to take back. The follow-ups run in a fixed
 * order, with win and loss last.
 */
#include "Game/Minigames/LiquidSort/Commands/MoveBottleItemCommand.h"

#include "Game/Containers/GameMetaCommand.h"
#include "Game/Minigames/LiquidSort/Commands/LoseLiquidSortLevelCommand.h"
#include "Game/Minigames/LiquidSort/Commands/UnfreezeBottlesCommand.h"
#include "Game/Minigames/LiquidSort/Commands/UnveilHiddenBottleCommand.h"
#include "Game/Minigames/LiquidSort/Commands/UnveilHiddenBottleItemCommand.h"
#include "Game/Minigames/LiquidSort/Commands/WinLiquidSortLevelCommand.h"
#include "Game/Minigames/LiquidSort/Utils/LiquidSortRules.h"

namespace parlor::liquidsort {

bool MoveBottleItemCommand::CanMoveItemsFromSource(const BottleModel& source, int& foundElements, int& startingIndex,
                                                   const BottleItemModel*& itemData, std::string& reasonMessage) {
    BottleTopRun run;
    const char* reason = nullptr;
    // The run is copied to the outputs whether or not the pour is allowed, so callers must go by
    // the return value.
    const bool allowed = LiquidSortRules::CanPourFrom(source, run, reason);
    foundElements = run.Count;
    startingIndex = run.Index;
    itemData = run.Item;
    // A null reason becomes an empty text, because building a std::string from a null pointer is
    // undefined.
    reasonMessage = reason ? reason : "";
    return allowed;
}

void MoveBottleItemCommand::CanMoveTowardsTargetRod(const BottleModel& target, int& freeTargetSlots,
                                                    const BottleItemModel*& targetItemData, int& targetRodStartElementIndex,
                                                    bool& isTargetRodUniform) {
    const TargetOffer offer = LiquidSortRules::ScanTarget(target);
    freeTargetSlots = offer.FreeSlots;
    targetItemData = offer.TopItem;
    targetRodStartElementIndex = offer.StartIndex;
    isTargetRodUniform = offer.IsUniform;
}

bool MoveBottleItemCommand::CanMoveFromTo(Status& status, const BottleModel& target, const BottleModel& source) {
    PourPlan plan;
    const bool allowed = LiquidSortRules::CanPour(source, target, plan);
    // Set on refusal too, so the status then holds whatever the rules had filled in.
    status.SetPlan(plan);
    return allowed;
}

bool MoveBottleItemCommand::CanExecuteInternal(const Params& params, Status& status) {
    if (!_container) {
        status.ReasonMessage = NoLevelMessage;
        return false;
    }
    if (!_container->CanPlay()) {
        status.ReasonMessage = LevelEndedMessage;
        return false;
    }
    // Both indexes are checked before Bottle is called with them below.
    if (!_container->IsValidIndex(params.SourceRodIndex)) {
        status.ReasonMessage = SourceOutOfRangeMessage;
        return false;
    }
    if (!_container->IsValidIndex(params.TargetRodIndex)) {
        status.ReasonMessage = TargetOutOfRangeMessage;
        return false;
    }
    // The target comes first here, while CanPour and Pour take the source first.
    return CanMoveFromTo(status, _container->Bottle(params.TargetRodIndex), _container->Bottle(params.SourceRodIndex));
}

void MoveBottleItemCommand::ExecuteInternal(const Params& params, const Status& status, Result&) {
    // Held here: the win's end of level drops the container while the later children run.
    const std::shared_ptr<LiquidSortModelContainer> container = _container;
    LiquidSortRules::Pour(container->Bottle(params.SourceRodIndex), container->Bottle(params.TargetRodIndex), status.Plan());
    // Stored before the follow-ups run, so the pour is already on record when they change the
    // board.
    container->Moves.emplace_back(params, status);

    // Each child is checked afresh: this pour has just changed what a cached answer saw.
    CommandService& commands = *_commandService;
    // The source is looked at for hidden units and the target for a hidden bottle.
    ExecuteIfAllowedNow(UnveilHiddenBottleItemCommandExtensions::GetUnveilHiddenBottleItemCommand(commands, params.SourceRodIndex));
    ExecuteIfAllowedNow(UnveilHiddenBottleCommandExtensions::GetUnveilHiddenBottleCommand(commands, params.TargetRodIndex));
    // Thawing depends on this pour having completed the target, as planned before the units moved.
    if (status.IsTargetRodCompleted)
        ExecuteIfAllowedNow(UnfreezeBottlesCommandExtensions::GetUnfreezeBottlesCommand(commands, params.TargetRodIndex));
    // Win and loss come after the unveils and the thaw, so they judge the board those leave
    // behind.
    ExecuteIfAllowedNow(WinLiquidSortLevelCommandExtensions::GetWinLiquidSortLevelCommand(commands));
    ExecuteIfAllowedNow(LoseLiquidSortLevelCommandExtensions::GetLoseLiquidSortLevelCommand(commands));
}

}  // namespace parlor::liquidsort
