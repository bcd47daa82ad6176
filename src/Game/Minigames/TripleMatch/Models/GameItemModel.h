#pragma once

#include "Framework/Vantor/Models/VTModel.h"
#include "Game/Minigames/TripleMatch/Levels/TRMGameItemType.h"
#include "Game/Modules/Booster/IGameItemModel.h"
#include "engine/core/Math.h"

namespace parlor::triplematch {

// One item of a level. Its identity is what counts: the same object lies in the container's
// Items while it is on the field and in one tray list while it waits in the tray, never in both.
class GameItemModel : public VTModel, public IGameItemModel {
public:
    GameItemModel() = default;
    GameItemModel(TRMGameItemType itemType, engine::Vector3 worldPosition) : ItemType(itemType), WorldPosition(worldPosition) {}

    TRMGameItemType ItemType = TRMGameItemType::Item1;
    // The spawn offset from the level file.
    engine::Vector3 WorldPosition;
};

}  // namespace parlor::triplematch
