/*
 * Records a spent free use by adding the booster's resource id to the game's set in the booster
 * model. Execution dereferences the container without a test, so it relies on the check having
 * passed.
 */
#include "Game/Modules/Booster/UseFreeBoosterCommand.h"

#include "Game/Containers/GameMetaModelContainer.h"

namespace parlor {

bool UseFreeBoosterCommand::CanExecuteInternal(const Params& params, Status&) {
    if (!_gameMetaModelContainer || params.BoosterResourceConfig.IsEmpty()) return false;
    const auto& free = _gameMetaModelContainer->BoosterModel.FreeBoosterUsageDict;
    const auto it = free.find(params.MiniGameType);
    // A game without a set has spent no free use yet.
    return it == free.end() || !it->second.contains(params.BoosterResourceConfig.Value());
}

void UseFreeBoosterCommand::ExecuteInternal(const Params& params, const Status&, Result&) {
    _gameMetaModelContainer->BoosterModel.FreeBoosterUsageDict[params.MiniGameType].insert(params.BoosterResourceConfig.Value());
}

}  // namespace parlor
