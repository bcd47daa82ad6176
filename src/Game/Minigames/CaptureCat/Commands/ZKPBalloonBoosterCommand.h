#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Game/Minigames/CaptureCat/Commands/CtcLevelCommand.h"
#include "Game/Minigames/CaptureCat/Commands/ZKPBalloonBoosterAdditionalData.h"
#include "Game/Modules/Booster/IBoosterStatus.h"

namespace parlor::capturecat {

struct ZKPBalloonBoosterCommandParams {
    std::shared_ptr<ZKPBalloonBoosterAdditionalData> AdditionalData;
    PARLOR_COMMAND_PARAMS(ZKPBalloonBoosterCommandParams, AdditionalData)
};

struct ZKPBalloonBoosterCommandStatus : VTCommand<>::Status, BoosterStatusFields {
    std::int32_t TargetBlockId = -1;
    // The box at whose front the picked cat waits; none for a cat on the board.
    std::shared_ptr<CtcCatBoxModel> CatBoxModel;
    bool IsFromCatBox() const { return CatBoxModel != nullptr; }
};

// The balloon booster: lifts one picked cat, free on the board or at the front of a box, straight
// into a block of its colour (the lone capacity-1 block when there is exactly one, else the
// nearest), which is destroyed at once when that fills it. Without a pick it lists the cats.
class ZKPBalloonBoosterCommand final : public CtcLevelCommand<VTCommand<ZKPBalloonBoosterCommandParams, ZKPBalloonBoosterCommandStatus>> {
public:
    using BoosterAdditionalData = ZKPBalloonBoosterAdditionalData;
    static constexpr std::int32_t InvalidBlockId = -1;

    using CtcLevelCommand::CtcLevelCommand;

    // The block the cat would go into; InvalidBlockId when none suits.
    static std::int32_t FindBlockFor(const CtcBoardModel& board, const CtcCatModel& cat);

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_COMMAND_EXTENSIONS(ZKPBalloonBoosterCommand)

}  // namespace parlor::capturecat
