#pragma once

namespace parlor {

class LevelTypeMap;

// The fixed map from each of the nine mini-game types to the class its level files are read
// into. A game whose level class is not built yet is listed by its class's name, so asking for
// one of its levels says what is missing.
struct GameLevelTypes {
    static void RegisterAll(LevelTypeMap& map);
};

}  // namespace parlor
