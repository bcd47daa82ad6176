#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game/Minigames/CaptureCat/Commands/CtcLevelCommand.h"
#include "Game/Minigames/CaptureCat/Commands/ZKPMagnetBoosterAdditionalData.h"
#include "Game/Minigames/CaptureCat/Commands/ZKPMagnetCapturedCatData.h"
#include "Game/Modules/Booster/IBoosterStatus.h"

namespace parlor::capturecat {

struct ZKPMagnetBoosterCommandParams {
    std::shared_ptr<ZKPMagnetBoosterAdditionalData> AdditionalData;
    PARLOR_COMMAND_PARAMS(ZKPMagnetBoosterCommandParams, AdditionalData)
};

struct ZKPMagnetBoosterCommandStatus : VTCommand<>::Status, BoosterStatusFields {
    // In capture order.
    std::vector<ZKPMagnetCapturedCatData> CapturedCats;
};

// The magnet booster: the picked block pulls in cats of its colour up to its capacity, the free
// cats and the boxes' front cats nearest its centre first, then cats behind the fronts; filled, it
// is destroyed at once. Only blocks that would take a cat are offered or accepted, so the booster
// is never spent for nothing.
class ZKPMagnetBoosterCommand final : public CtcLevelCommand<VTCommand<ZKPMagnetBoosterCommandParams, ZKPMagnetBoosterCommandStatus>> {
public:
    using BoosterAdditionalData = ZKPMagnetBoosterAdditionalData;
    using CapturedCatData = ZKPMagnetCapturedCatData;
    static constexpr std::int32_t InvalidId = ZKPMagnetCapturedCatData::InvalidId;

    using CtcLevelCommand::CtcLevelCommand;

    // The cats the block would take, in capture order.
    static std::vector<CapturedCatData> CollectCats(const CtcBoardModel& board, const CtcBlockModel& block);

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_COMMAND_EXTENSIONS(ZKPMagnetBoosterCommand)

}  // namespace parlor::capturecat
