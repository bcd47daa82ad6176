/*
 * Removes one slot's pending reward without granting it. The check refuses when there is no save
 * or no entry for the slot, so the execute step can use the container directly.
 */
#include "Game/Modules/AdsReward/DismissAdRewardSlotCommand.h"

#include <algorithm>

#include "Game/Containers/GameMetaModelContainer.h"

namespace parlor {

bool DismissAdRewardSlotCommand::CanExecuteInternal(const Params& params, Status& status) {
    // The container test must come first, since the search dereferences it.
    const bool pending = _gameMetaModelContainer &&
                         std::ranges::any_of(_gameMetaModelContainer->AdsRewardModel.RewardedAdSlots,
                                             [&](const AdsRewardSlotEntry& slot) { return slot.SlotId == params.SlotId; });
    if (!pending) status.ReasonMessage = NoSlotMessage;
    return pending;
}

void DismissAdRewardSlotCommand::ExecuteInternal(const Params& params, const Status&, Result&) {
    // Removes by id rather than by a position kept from the check, so nothing stale can be used.
    std::erase_if(_gameMetaModelContainer->AdsRewardModel.RewardedAdSlots,
                  [&](const AdsRewardSlotEntry& slot) { return slot.SlotId == params.SlotId; });
}

}  // namespace parlor
