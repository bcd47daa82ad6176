/*
 * Holds an authored level's bottles and layout id and copies them into a fresh level record on
 * request.
 */
#include "Game/Minigames/LiquidSort/Levels/LiquidSortLevelScriptable.h"

#include <utility>

namespace parlor::liquidsort {

LiquidSortLevelScriptable::LiquidSortLevelScriptable(std::string levelId, std::string physicalLevelId,
                                                     std::vector<columnsort::RodData> rods, std::string layoutId,
                                                     std::optional<TutorialFlowConfigReference> tutorial)
    : MiniGameLevelBaseScriptable(std::move(levelId), std::move(physicalLevelId), std::move(tutorial)),
      _rods(std::move(rods)),
      _layoutId(std::move(layoutId)) {}

// The asset's own level id is not passed on: two calls give records with different GUIDs but equal
// rods and layout.
std::shared_ptr<LiquidSortLevelData> LiquidSortLevelScriptable::ToLevelData() const {
    auto level = std::make_shared<LiquidSortLevelData>(Guid::NewGuid());
    level->Rods = _rods;
    level->LayoutId = _layoutId;
    return level;
}

}  // namespace parlor::liquidsort
