#include "Game/Minigames/TripleMatch/Commands/TRMCollectItemCommand.h"

#include <algorithm>

#include "Game/Containers/GameMetaCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMLoseLevelCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMRemoveItemFromObjectives.h"

namespace parlor::triplematch {

bool TRMCollectItemCommand::CanExecuteInternal(const Params& params, Status&) {
    return params.Item && _modelContainer && _modelContainer->CanPlay() && _modelContainer->IsOnField(params.Item.get());
}

void TRMCollectItemCommand::ExecuteInternal(const Params& params, const Status&, Result& result) {
    // Held here: a win's end of level drops the container while this collect still runs.
    const std::shared_ptr<TRMModelContainer> container = _modelContainer;
    const std::shared_ptr<GameItemModel>& item = params.Item;
    std::erase(container->Items, item);
    if (container->ItemsInTray.Append(item).size() == MergeCount) {
        result.MergedModels = container->ItemsInTray.Remove(item->ItemType);
        for (const auto& merged : result.MergedModels) container->ForgetCounted(*merged);
    }

    auto& countdown = TRMRemoveItemFromObjectivesExtensions::GetTRMRemoveItemFromObjectives(*_commandService, item->ItemType, 1);
    std::shared_ptr<const TRMRemoveItemFromObjectives::Status> counted;
    if (countdown.CanExecute(counted, true)) {
        countdown.Execute();
        // Remembered while the item waits, so a reset gives the count back to this objective.
        if (!counted->IsObjectiveFinished && result.MergedModels.empty()) container->NoteCountedBy(*item, counted->AffectedObjective);
    }
    // Not once the countdown has won the level (its end then dropped the container).
    ExecuteIfAllowedNow(TRMLoseLevelCommandExtensions::GetTRMLoseLevelCommand(*_commandService));
}

}  // namespace parlor::triplematch
