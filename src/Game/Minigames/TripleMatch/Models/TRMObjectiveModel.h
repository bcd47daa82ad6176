#pragma once

#include <cstdint>

#include "Framework/Vantor/Models/VTModel.h"
#include "Game/Core/ILevelObjectiveModel.h"
#include "Game/Minigames/TripleMatch/Levels/TRMGameItemType.h"

namespace parlor::triplematch {

// An open objective: how many items of its kind are still to collect.
class TRMObjectiveModel : public VTModel, public ILevelObjectiveModel {
public:
    TRMObjectiveModel() = default;
    TRMObjectiveModel(TRMGameItemType itemType, std::int32_t count) : ItemType(itemType), Count(count) {}

    TRMGameItemType ItemType = TRMGameItemType::Item1;
    std::int32_t Count = 0;

    int AmountLeft() const override { return Count; }
};

}  // namespace parlor::triplematch
