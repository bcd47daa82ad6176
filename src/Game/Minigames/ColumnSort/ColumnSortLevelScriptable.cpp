/*
 * Keeps a level's rods and layout as moved-in members and builds a playable record from them on
 * request.
 */
#include "Game/Minigames/ColumnSort/ColumnSortLevelScriptable.h"

#include <utility>

namespace parlor::columnsort {

ColumnSortLevelScriptable::ColumnSortLevelScriptable(std::string levelId, std::string physicalLevelId, std::vector<RodData> rods,
                                                     std::string layoutId, std::optional<TutorialFlowConfigReference> tutorial)
    : MiniGameLevelBaseScriptable(std::move(levelId), std::move(physicalLevelId), std::move(tutorial)),
      _rods(std::move(rods)),
      _layoutId(std::move(layoutId)) {}

std::shared_ptr<ColumnSortLevelData> ColumnSortLevelScriptable::ToLevelData() const {
    // Each call makes a new record with its own GUID; the rods are copied, so changing the record
    // leaves the asset as it was.
    auto level = std::make_shared<ColumnSortLevelData>(Guid::NewGuid());
    level->Rods = _rods;
    level->LayoutId = _layoutId;
    return level;
}

}  // namespace parlor::columnsort
