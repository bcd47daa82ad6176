#pragma once

#include <memory>
#include <string>

#include "Game/Core/IMiniGameLevelData.h"
#include "Game/Core/MiniGameType.h"
#include "Utilities/Guid.h"

namespace parlor {

class LevelTypeMap;

// Turns a level GUID and mini-game type into a level file and a new level record:
//   <configs>/<Type>/<Type>_<level>.json                      a level
//   <configs>/<Type>/<Type>_<template>/<Type>_<layout>.json   a layout variant of a template level
// with GUIDs in the hyphenated lower-case form. Failures are console errors and give null; a file
// that does not read (a malformed GUID text among them) is named in its error.
class GameLevelProvider {
public:
    // `levelTypes` must outlive the provider.
    GameLevelProvider(std::string folderPath, const LevelTypeMap& levelTypes);

    std::shared_ptr<IMiniGameLevelData> GetLevelData(const Guid& levelId, MiniGameType miniGameType,
                                                     const Guid& parentTemplateId = Guid::Empty) const;

    // The full path of a level's file (see above).
    std::string LevelFilePath(const Guid& levelId, MiniGameType miniGameType, const Guid& parentTemplateId) const;

private:
    std::string _folderPath;
    const LevelTypeMap& _levelTypes;
};

}  // namespace parlor
