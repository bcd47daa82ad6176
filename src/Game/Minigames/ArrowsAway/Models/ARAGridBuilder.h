#pragma once

#include <memory>

#include "Game/Minigames/ArrowsAway/Models/ARAGridModel.h"

namespace parlor::arrowsaway {

class ARALevelData;

// The grid of a level record: arrow i from the i-th arrow of the file, added in level order.
struct ARAGridBuilder {
    static std::shared_ptr<ARAGridModel> Build(const ARALevelData& level);
};

}  // namespace parlor::arrowsaway
