#pragma once

#include "Game/Core/Analytics/RodLevelDataAnalytics.h"

namespace parlor::columnsortext {

class ColumnSortExtModelContainer;

// The extended column sort's level-report parameters, under column sort's names ("columnSort..."),
// counted over the level's rods as they are now.
class ColumnSortExtLevelDataAnalytics : public RodLevelDataAnalytics {
public:
    explicit ColumnSortExtLevelDataAnalytics(const ColumnSortExtModelContainer& container);
};

}  // namespace parlor::columnsortext
