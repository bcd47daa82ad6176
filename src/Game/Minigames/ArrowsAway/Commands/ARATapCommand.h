#pragma once

#include <cstdint>

#include "Game/Minigames/ArrowsAway/Commands/ARACommand.h"

namespace parlor::arrowsaway {

struct ARATapCommandParams {
    std::int32_t ArrowId = 0;
    PARLOR_COMMAND_PARAMS(ARATapCommandParams, ArrowId)
};

struct ARATapCommandStatus : VTCommand<>::Status {
    bool IsBlocked = false;
    std::int32_t BlockerId = 0;
    // The blocker's cell nearest the head on the launch line.
    Vector2Int HitPosition;
};

// The player's tap on an arrow. A free arrow leaves the grid; a blocked one costs an attempt the
// first time only (later blocked taps on it are refused, still saying what blocks it). Then the
// win flow, and when it does not run, the lose flow.
class ARATapCommand final : public ARACommand<VTCommand<ARATapCommandParams, ARATapCommandStatus>> {
public:
    static constexpr const char* NotLoadedMessage = "Level not loaded";
    static constexpr const char* ArrowNotFoundMessage = "Arrow not found.";

    using ARACommand::ARACommand;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_COMMAND_EXTENSIONS(ARATapCommand)

}  // namespace parlor::arrowsaway
