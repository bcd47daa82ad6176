#pragma once

#include <optional>
#include <vector>

#include "Framework/Vantor/Models/VTModel.h"
#include "Game/Minigames/LiquidSort/Models/BottleCoverModel.h"
#include "Game/Minigames/LiquidSort/Models/BottleItemModel.h"
#include "Game/Minigames/LiquidSort/Models/BottleTopRun.h"
#include "Game/Modules/Booster/IGameItemModel.h"

namespace parlor::liquidsort {

// One bottle: its slots, bottom first. The number of slots is its capacity and never changes;
// the filled units lie in the lowest slots. A veiled or frozen bottle takes no part in play.
class BottleModel : public VTModel, public IGameItemModel {
public:
    BottleModel() = default;
    explicit BottleModel(std::vector<BottleItemModel> items) : Items(std::move(items)) {}
    BottleModel(const BottleModel&) = default;
    BottleModel& operator=(const BottleModel&) = default;

    std::vector<BottleItemModel> Items;
    // Filled to the brim with one visible colour by a pour.
    bool IsCompleted = false;
    bool IsFrozen = false;
    std::optional<BottleCoverModel> CoverModel;

    int Capacity() const { return static_cast<int>(Items.size()); }
    bool IsEmpty() const;
    bool IsCovered() const { return CoverModel && CoverModel->UnlockItemConfig.IsSet(); }
    // Every filled unit is visible and of one colour; false for an empty bottle.
    bool IsSingleColorLeft() const;
    // The run a pour would take: false for an empty or veiled bottle and when the topmost
    // filled unit is hidden. A run stops at a hidden unit even of its own colour.
    bool TryGetTopItem(BottleTopRun& run) const;
};

}  // namespace parlor::liquidsort
