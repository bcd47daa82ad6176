#pragma once

#include <memory>

namespace parlor {

class ILevelModel;

// The parameter record of a touch widget; a game's own record derives from it.
struct TouchWidgetBaseParam {
    virtual ~TouchWidgetBaseParam() = default;
    // Weak: the level's container is replaced on a retry or the next level while the board is
    // still up, and input stays blocked until the board is set up again.
    std::weak_ptr<const ILevelModel> LevelModel;
};

}  // namespace parlor
