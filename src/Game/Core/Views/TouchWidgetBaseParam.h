#pragma once

namespace parlor {

class ILevelModel;

// The parameter record of a touch widget; a game's own record derives from it.
struct TouchWidgetBaseParam {
    virtual ~TouchWidgetBaseParam() = default;
    ILevelModel* LevelModel = nullptr;
};

}  // namespace parlor
