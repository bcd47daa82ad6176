/*
 * Adds an id to the end of the saved red-dot list after refusing an empty id, a missing save or a
 * duplicate.
 */
#include "Game/Modules/RedDot/AddRedDotCommand.h"

#include <algorithm>

#include "Game/Containers/GameMetaModelContainer.h"

namespace parlor {

bool AddRedDotCommand::CanExecuteInternal(const Params& params, Status& status) {
    if (params.Id.empty()) {
        status.ReasonMessage = EmptyIdMessage;
        return false;
    }
    if (!_gameMetaModelContainer) {
        status.ReasonMessage = NoSaveMessage;
        return false;
    }
    // Compares whole ids, not groups: "a.b" can still be added while "a" is showing, but a second
    // "a" is refused.
    if (std::ranges::find(_gameMetaModelContainer->RedDotModel.Entries, params.Id) !=
        _gameMetaModelContainer->RedDotModel.Entries.end()) {
        status.ReasonMessage = AlreadyShowingMessage;
        return false;
    }
    return true;
}

void AddRedDotCommand::ExecuteInternal(const Params& params, const Status&, Result&) {
    _gameMetaModelContainer->RedDotModel.Entries.push_back(params.Id);
}

}  // namespace parlor
