#pragma once

#include <cstdint>

#include "Game/Minigames/CaptureCat/Commands/CtcLevelCommand.h"

namespace parlor::capturecat {

struct CaptureCatCommandParams {
    std::int32_t BlockId = 0;
    std::int32_t CatId = 0;
    PARLOR_COMMAND_PARAMS(CaptureCatCommandParams, BlockId, CatId)
};

struct CaptureCatCommandStatus : VTCommand<>::Status {
    bool BlockNotFound = false;
    bool CatNotFound = false;
    bool CatNotCapturable = false;
    bool ColorMismatch = false;
    bool BlockAtCapacity = false;
    // Set by the execution: this capture used the block's last capacity.
    bool BlockCapacityDepleted = false;
    // Set by the check: the block takes its last cat and no other block is live.
    bool IsLastCat = false;
};

// A dragged block takes a free cat of its colour: the cat begins its capture and the block's
// capacity falls by one (reaching 0, its destruction begins).
class CaptureCatCommand final : public CtcLevelCommand<VTCommand<CaptureCatCommandParams, CaptureCatCommandStatus>> {
public:
    static constexpr const char* LevelFailedMessage = "Level has failed.";
    static constexpr const char* BlockNotFoundMessage = "Block not found.";
    static constexpr const char* CatNotFoundMessage = "Cat not found.";
    static constexpr const char* NotCapturableMessage = "Cat is not in a capturable state.";
    static constexpr const char* ColorMismatchMessage = "Block and cat colors do not match.";
    static constexpr const char* NoCapacityMessage = "Block has no remaining capacity.";

    using CtcLevelCommand::CtcLevelCommand;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_COMMAND_EXTENSIONS(CaptureCatCommand)

}  // namespace parlor::capturecat
