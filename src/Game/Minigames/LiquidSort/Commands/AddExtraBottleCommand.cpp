/*
 * Checks whether the level can take another bottle, prepares that bottle in the status, then
 * appends a copy to the container and counts it in the platform rows. The check changes nothing on
 * the board, so the prepared indexes hold only while no other bottle is added in between.
 */
#include "Game/Minigames/LiquidSort/Commands/AddExtraBottleCommand.h"

#include "Game/Minigames/LiquidSort/Commands/MoveBottleItemCommand.h"
#include "Game/Minigames/LiquidSort/ViewConfigs/LiquidSortLayoutConfig.h"

namespace parlor::liquidsort {

bool AddExtraBottleCommand::CanExecuteInternal(const Params&, Status& status) {
    if (!_container) {
        status.ReasonMessage = MoveBottleItemCommand::NoLevelMessage;
        return false;
    }
    if (_container->ExtraBottlesCount >= MaxExtraRodCount) {
        status.ReasonMessage = MaxReachedMessage;
        return false;
    }
    if (_container->IsLevelSolved()) {
        status.ReasonMessage = SolvedMessage;
        return false;
    }
    status.BottleId = static_cast<int>(_container->Bottles.size());
    status.ExtraBottleIndex = _container->ExtraBottlesCount;
    status.Model = std::make_shared<BottleModel>(std::vector<BottleItemModel>(ExtraRodHeight));
    return true;
}

void AddExtraBottleCommand::ExecuteInternal(const Params&, const Status& status, Result&) {
    // A bottle of its own: the status is shared with every listener.
    _container->Bottles.push_back(std::make_shared<BottleModel>(*status.Model));
    _container->ExtraBottlesCount += 1;
    _container->SetIsLevelFailed(false);
    // Levels without platform sizes skip the row count.
    if (auto& rows = _container->PlatformSizes) {
        const int row = LiquidSortLayoutConfig::TryGetPlatformInÍdexForExtraRod(_container->LayoutId, *rows);
        // A row past the end opens a new one: sizes 4 and 3 with row 2 become 4, 3 and 1.
        if (row < static_cast<int>(rows->size()))
            (*rows)[static_cast<std::size_t>(row)] += 1;
        else
            rows->push_back(1);
    }
}

}  // namespace parlor::liquidsort
