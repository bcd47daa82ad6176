#pragma once

#include "Game/Core/Analytics/RodLevelDataAnalytics.h"

namespace parlor {
class ConfigService;
}

namespace parlor::liquidsort {

class LiquidSortModelContainer;

// Liquid sort's level-report parameters ("liquidSort..."), counted over every bottle of the level
// as it stands when built (extra bottles included). Hidden units count in their colour and as
// boxes; a colour is named by its config's text.
class LiquidSortLevelDataAnalytics : public RodLevelDataAnalytics {
public:
    // `configs` names the colours' configs; without it the global config service does.
    explicit LiquidSortLevelDataAnalytics(const LiquidSortModelContainer& container, ConfigService* configs = nullptr);
};

}  // namespace parlor::liquidsort
