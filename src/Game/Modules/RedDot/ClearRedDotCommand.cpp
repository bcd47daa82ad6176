/*
 * Removes a whole group of red dots from the save. The check and the removal both use RedDotRules,
 * so an accepted command has at least one entry to erase.
 */
#include "Game/Modules/RedDot/ClearRedDotCommand.h"

#include <algorithm>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/RedDot/RedDotRules.h"

namespace parlor {

bool ClearRedDotCommand::CanExecuteInternal(const Params& params, Status& status) {
    if (params.Id.empty()) {
        status.ReasonMessage = EmptyIdMessage;
        return false;
    }
    // Without a save nothing is showing, so there is nothing to clear either.
    if (!_gameMetaModelContainer || !RedDotRules::HasAnyUnder(_gameMetaModelContainer->RedDotModel.Entries, params.Id)) {
        status.ReasonMessage = NothingToClearMessage;
        return false;
    }
    return true;
}

void ClearRedDotCommand::ExecuteInternal(const Params& params, const Status&, Result&) {
    // Clearing "a" erases "a" and "a.b" but leaves "ab"; clearing "a.b" leaves its parent "a" in
    // place.
    std::erase_if(_gameMetaModelContainer->RedDotModel.Entries,
                  [&](const std::string& id) { return RedDotRules::IsUnder(id, params.Id); });
}

}  // namespace parlor
