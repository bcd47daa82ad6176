/*
 * Undoes a lost tray by moving its items to the field, returning their counts to the objectives
 * and clearing the failed flag. Which objective counted an item is looked up through the
 * container, so those records must last until the give-backs are done.
 */
#include "Game/Minigames/TripleMatch/Commands/TRMResetTrayItemsCommand.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "Game/Containers/GameMetaCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMAddItemToObjectives.h"

namespace parlor::triplematch {

bool TRMResetTrayItemsCommand::CanExecuteInternal(const Params&, Status&) {
    if (!_modelContainer) return false;
    if (_modelContainer->IsTimeBasedLevel() && _modelContainer->IsOutOfTime()) return false;
    return _modelContainer->IsLevelFailed();
}

void TRMResetTrayItemsCommand::ExecuteInternal(const Params&, const Status&, Result&) {
    TRMModelContainer& level = *_modelContainer;
    for (const auto& [kind, items] : level.ItemsInTray) {
        level.Items.insert(level.Items.end(), items.begin(), items.end());
        // One give-back per objective that counted some of them, in the order they arrived.
        std::vector<TRMModelContainer::ObjectivePtr> counting;
        // An item with no counting objective adds nothing here, yet it still returns to the field.
        for (const auto& item : items)
            if (auto objective = level.CountedBy(*item); objective && std::ranges::find(counting, objective) == counting.end())
                counting.push_back(std::move(objective));
        for (const auto& objective : counting) {
            std::vector<std::shared_ptr<GameItemModel>> counted;
            // If two items of a kind were counted by different objectives, each objective gets its
            // own give-back of one item.
            std::ranges::copy_if(items, std::back_inserter(counted), [&](const auto& item) { return level.CountedBy(*item) == objective; });
            ExecuteIfAllowedNow(TRMAddItemToObjectivesExtensions::GetTRMAddItemToObjectives(*_commandService, std::move(counted)));
        }
        // Forgotten only after the give-backs, which group the items by these records.
        for (const auto& item : items) level.ForgetCounted(*item);
    }
    // Cleared after the loop, which is still walking the tray's lists.
    level.ItemsInTray.Clear();
    level.SetIsLevelFailed(false);
}

}  // namespace parlor::triplematch
