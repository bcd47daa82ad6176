/*
 * Empties the list of pending ad rewards, refusing when there is no save or nothing to clear.
 */
#include "Game/Modules/AdsReward/DismissAllAdRewardSlotsCommand.h"

#include "Game/Containers/GameMetaModelContainer.h"

namespace parlor {

bool DismissAllAdRewardSlotsCommand::CanExecuteInternal(const Params&, Status& status) {
    // Short-circuiting keeps a null container from being dereferenced.
    const bool any = _gameMetaModelContainer && !_gameMetaModelContainer->AdsRewardModel.RewardedAdSlots.empty();
    if (!any) status.ReasonMessage = NoSlotsMessage;
    return any;
}

void DismissAllAdRewardSlotsCommand::ExecuteInternal(const Params&, const Status&, Result&) {
    _gameMetaModelContainer->AdsRewardModel.RewardedAdSlots.clear();
}

}  // namespace parlor
