/*
 * Turns a level record into a fresh grid, giving each arrow its place in the level's list as its
 * id, so ids run from 0 without gaps.
 */
#include "Game/Minigames/ArrowsAway/Models/ARAGridBuilder.h"

#include "Game/Minigames/ArrowsAway/Levels/ARALevelData.h"

namespace parlor::arrowsaway {

std::shared_ptr<ARAGridModel> ARAGridBuilder::Build(const ARALevelData& level) {
    auto grid = std::make_shared<ARAGridModel>(level.XSize, level.YSize);
    for (std::size_t i = 0; i < level.Arrows.size(); ++i)
        grid->AddArrow(std::make_shared<ARAArrowModel>(static_cast<std::int32_t>(i), level.Arrows[i].Indices, level.XSize));
    return grid;
}

}  // namespace parlor::arrowsaway
