#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Game/Minigames/TripleMatch/Commands/TRMCommand.h"

namespace parlor::triplematch {

struct TRMMagnetBoosterCommandStatus : VTCommand<>::Status {
    TRMGameItemType CollectedItemType = TRMGameItemType::Item1;
    // Taken from the field, in field order.
    std::vector<std::shared_ptr<GameItemModel>> CollectedModels;
    // Already in the tray, in arrival order.
    std::vector<std::shared_ptr<GameItemModel>> CollectedModelsFromTray;
};

// Completes one triple of an objective's kind: the kind's tray list and as many items of it from
// the field as make three (what there is when the field holds fewer). The kind is the goal kind
// with the most items in the tray, else the open objective with the largest count; a tie goes
// to the later candidate with 49 chances in 100. The check makes the choice; its execution
// within the same chain uses it. Only the items from the field are counted, against the kind's
// objectives in order.
class TRMMagnetBoosterCommand final : public TRMCommand<VTCommand<VTCommand<>::Params, TRMMagnetBoosterCommandStatus>> {
public:
    // A uniform whole number in [0, total) for a total above 0.
    using RandomSource = std::function<std::int32_t(std::int32_t total)>;

    using TRMCommand::TRMCommand;

    // The engine's shared generator unless replaced.
    void SetRandomSource(RandomSource source) { _random = std::move(source); }

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    // Whether a candidate whose count equals the choice's takes its place.
    bool TieGoesToLater();

    RandomSource _random;
};

PARLOR_COMMAND_EXTENSIONS(TRMMagnetBoosterCommand)

}  // namespace parlor::triplematch
