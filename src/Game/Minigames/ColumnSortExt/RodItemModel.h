#pragma once

#include "Framework/Vantor/Models/VTModel.h"
#include "Game/Minigames/ColumnSortExt/RodItemConfigReference.h"

namespace parlor::columnsortext {

// One slot of a rod: an item of the config's kind, or an empty slot when no config is set.
class RodItemModel : public VTModel {
public:
    RodItemModel() = default;
    RodItemModel(RodItemConfigReference config, bool isHidden) : Config(std::move(config)), IsHidden(isHidden) {}
    RodItemModel(const RodItemModel&) = default;
    RodItemModel& operator=(const RodItemModel&) = default;

    RodItemConfigReference Config;
    // Shown as a closed box until unveiled.
    bool IsHidden = false;

    bool IsEmpty() const { return !Config.IsSet(); }
};

}  // namespace parlor::columnsortext
