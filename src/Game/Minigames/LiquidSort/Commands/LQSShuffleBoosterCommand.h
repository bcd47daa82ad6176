#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Game/Minigames/LiquidSort/Commands/LQSShuffleBoosterAdditionalData.h"
#include "Game/Minigames/LiquidSort/Commands/LiquidSortCommand.h"
#include "Game/Minigames/LiquidSort/Extensions/LiquidSortCommandCompanion.h"
#include "Game/Minigames/LiquidSort/Utils/LiquidSortRules.h"
#include "Game/Modules/Booster/IBoosterStatus.h"

namespace parlor::liquidsort {

struct LQSShuffleBoosterCommandParams {
    std::shared_ptr<LQSShuffleBoosterAdditionalData> AdditionalData;
    PARLOR_COMMAND_PARAMS(LQSShuffleBoosterCommandParams, AdditionalData)
};

struct LQSShuffleBoosterCommandStatus : VTCommand<>::Status, BoosterStatusFields {
    // Kept for the board's replay of a shuffle that changes nothing; a paid shuffle always changes
    // the bottle, so it stays false.
    bool RevertToOriginal = false;
    std::vector<BottleItemModel> OriginalItems;
    std::vector<BottleItemModel> ShuffledItems;
    // Slots whose hidden unit the shuffle reveals; none when there are none.
    std::optional<std::vector<int>> RevealedIndexes;
};

// The shuffle booster: reorders the chosen bottle's units by whole runs so that its visible order
// changes and the board keeps a pour. Only bottles that some such order helps are offered: not
// empty, completed, veiled, frozen or of one colour. An applied shuffle clears the undo stack.
class LQSShuffleBoosterCommand final : public LiquidSortCommand<VTCommand<LQSShuffleBoosterCommandParams, LQSShuffleBoosterCommandStatus>> {
public:
    using LiquidSortCommand::LiquidSortCommand;

    // The slot list the chosen bottle takes, or none when no visibly different order leaves the
    // board a pour. Tries the bottle's own shuffle first, then any other order.
    static std::optional<std::vector<BottleItemModel>> ChooseShuffle(LiquidSortRules::Bottles bottles, int bottleIndex);
    // The slots where a hidden unit lands on a slot that held a visible one.
    static std::vector<int> RevealedBy(const std::vector<BottleItemModel>& before, const std::vector<BottleItemModel>& after);

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_LIQUIDSORT_COMMAND_COMPANION(LQSShuffleBoosterCommand)

}  // namespace parlor::liquidsort
