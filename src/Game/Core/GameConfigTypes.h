#pragma once

namespace parlor {

class ConfigTypeRegistry;

// The one list of the config classes the game reads from its assets, each with whether the game
// can run without it. A new config class is added here.
class GameConfigTypes {
public:
    static void Register(ConfigTypeRegistry& registry);
};

}  // namespace parlor
