#pragma once

#include <cstdint>
#include <vector>

#include "Framework/Vantor/Models/VTModel.h"
#include "Game/Modules/Booster/IGameItemModel.h"
#include "Utilities/Vector2Int.h"

namespace parlor::arrowsaway {

// One arrow on the grid: its cells head first, the head cell and the launch direction (the step
// from the second cell to the head). Boosters may target it.
class ARAArrowModel : public VTModel, public IGameItemModel {
public:
    // `indices` holds at least two cells (the level validator sees to it); `width` is the grid's.
    ARAArrowModel(std::int32_t id, std::vector<std::int32_t> indices, std::int32_t width);

    std::int32_t Id = 0;
    Vector2Int Position;
    Vector2Int Direction;
    std::vector<std::int32_t> Indices;
    // A blocked tap on it has cost an attempt since the level began or the attempts were reset.
    bool AllowMistakes = false;
    bool IsHintUsed = false;
};

}  // namespace parlor::arrowsaway
