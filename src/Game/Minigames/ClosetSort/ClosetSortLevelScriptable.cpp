/*
 * Keeps a level's authored shelves and copies them into a new level record on request, leaving the
 * asset's own list unchanged.
 */
#include "Game/Minigames/ClosetSort/ClosetSortLevelScriptable.h"

#include <utility>

namespace parlor::closetsort {

ClosetSortLevelScriptable::ClosetSortLevelScriptable(std::string levelId, std::string physicalLevelId, std::vector<ShelfDto> shelves,
                                                     std::optional<TutorialFlowConfigReference> tutorial)
    : MiniGameLevelBaseScriptable(std::move(levelId), std::move(physicalLevelId), std::move(tutorial)), _shelves(std::move(shelves)) {}

std::shared_ptr<ClosetSortLevelData> ClosetSortLevelScriptable::ToLevelData() const {
    // Each call makes another GUID, so converting one asset twice gives two records with equal
    // shelves.
    auto level = std::make_shared<ClosetSortLevelData>(Guid::NewGuid());
    level->Shelves = _shelves;
    return level;
}

}  // namespace parlor::closetsort
