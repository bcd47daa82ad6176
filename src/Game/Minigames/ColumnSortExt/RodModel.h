#pragma once

#include <optional>
#include <vector>

#include "Framework/Vantor/Models/VTModel.h"
#include "Game/Minigames/ColumnSortExt/RodCoverModel.h"
#include "Game/Minigames/ColumnSortExt/RodItemModel.h"

namespace parlor::columnsortext {

// One rod: every slot, bottom first, whether it holds an item or not. Items sit in the lowest
// slots without gaps.
class RodModel : public VTModel {
public:
    RodModel() = default;
    RodModel(const RodModel&) = default;
    RodModel& operator=(const RodModel&) = default;

    std::vector<RodItemModel> Items;
    // Set once the rod is filled with one kind; never cleared.
    bool IsCompleted = false;
    std::optional<RodCoverModel> CoverModel;

    int Capacity() const { return static_cast<int>(Items.size()); }
    // Veiled: takes and gives nothing until its cover opens.
    bool IsCovered() const { return CoverModel && CoverModel->UnlockItemConfig.IsSet(); }
    bool IsEmpty() const;
};

}  // namespace parlor::columnsortext
