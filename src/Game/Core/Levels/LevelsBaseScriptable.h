#pragma once

#include <memory>
#include <string>

#include "Game/Core/IMiniGameLevelData.h"
#include "Game/Core/MiniGameType.h"

namespace parlor {

// A catalogue of one mini-game's levels held as level assets, offering the same level records as
// the level files through lookups by level id or index.
class LevelsBaseScriptable {
public:
    virtual ~LevelsBaseScriptable() = default;

    virtual MiniGameType GameType() const = 0;
    virtual int LevelsCount() const = 0;
    // A new level record of the first level asset with that id (exact text).
    virtual bool TryGetLevel(const std::string& levelId, std::shared_ptr<IMiniGameLevelData>& level) const = 0;
    // The id of the level asset at `index`; false outside 0 to LevelsCount - 1.
    virtual bool TryGetLevelByIndex(int index, std::string& levelId) const = 0;
};

}  // namespace parlor
