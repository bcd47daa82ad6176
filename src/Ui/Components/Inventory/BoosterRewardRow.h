#pragma once

#include <cstdint>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace parlor {

// One row of the reward fly-in's booster grid: where its cells go and how many it takes.
struct BoosterRewardRow {
    engine::Ref<engine::GameObject> Parent;
    std::int32_t MaxRowCount = 0;
    std::int32_t AddedToRowCount = 0;
};

}  // namespace parlor
