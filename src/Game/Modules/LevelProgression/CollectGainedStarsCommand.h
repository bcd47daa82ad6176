#pragma once

#include <cstdint>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Containers/GameMetaCommand.h"

namespace parlor {

struct CollectGainedStarsCommandStatus : VTCommand<>::Status {
    std::int32_t CollectedStars = 0;
};

// The main menu collects the stars of the rewarded wins since its last visit.
class CollectGainedStarsCommand final : public GameMetaCommand<VTCommand<>::Params, CollectGainedStarsCommandStatus> {
public:
    static constexpr const char* NothingToCollectMessage = "No stars to collect";

    using GameMetaCommand::GameMetaCommand;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_COMMAND_EXTENSIONS(CollectGainedStarsCommand)

}  // namespace parlor
