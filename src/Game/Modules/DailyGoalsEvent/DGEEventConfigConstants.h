#pragma once

#include "Utilities/SerializableGuid.h"

namespace parlor {

// The ids of the daily-goals event configs the game ships.
struct DGEEventConfigConstants {
    static inline const SerializableGuid DailyGoals{"7d3a5c9e1b2f4a6c8e0d2f4a6c8e0000"};
};

}  // namespace parlor
