#pragma once

#include <string>
#include <vector>

#include "Game/Core/MiniGameType.h"
#include "Utilities/Guid.h"

namespace parlor {

// One level of a mini-game, as read from its level file.
class IMiniGameLevelData {
public:
    virtual ~IMiniGameLevelData() = default;

    virtual const std::string& LevelName() const = 0;
    virtual Guid LevelGuid() const = 0;
    virtual MiniGameType Minigame() const = 0;
    // The level this file is a layout variant of; the all-zero GUID for a level that is none.
    virtual Guid LayoutParentGuid() const = 0;
    virtual int Seed() const = 0;
    // The layout variants the level serves, in baked order (see AbstractMiniGameLevelData).
    virtual std::vector<Guid> ServedLayoutUuids() const = 0;
    // How many layouts the level serves; set by the level reader, not read from JSON.
    virtual int ServedLayoutCount() const = 0;
    virtual void SetServedLayoutCount(int count) = 0;
};

}  // namespace parlor
