#pragma once

#include "Framework/Vantor/Models/VTModel.h"
#include "Game/Minigames/ColumnSortExt/RodItemConfigReference.h"

namespace parlor::columnsortext {

// The veil over a rod: the item kind whose completed rod opens it.
class RodCoverModel : public VTModel {
public:
    RodCoverModel() = default;
    explicit RodCoverModel(RodItemConfigReference unlockItemConfig) : UnlockItemConfig(std::move(unlockItemConfig)) {}
    RodCoverModel(const RodCoverModel&) = default;
    RodCoverModel& operator=(const RodCoverModel&) = default;

    RodItemConfigReference UnlockItemConfig;
};

}  // namespace parlor::columnsortext
