#pragma once

#include <cstdint>
#include <memory>

#include "Game/Minigames/CaptureCat/Commands/CtcLevelCommand.h"

namespace parlor::capturecat {

struct SpawnCatCommandParams {
    std::int32_t CatBoxId = 0;
    // The block standing at the box's opening.
    std::int32_t TriggeringBlockId = 0;
    PARLOR_COMMAND_PARAMS(SpawnCatCommandParams, CatBoxId, TriggeringBlockId)
};

struct SpawnCatCommandStatus : VTCommand<>::Status {
    bool CatBoxNotFound = false;
    bool BlockNotFound = false;
    bool CatBoxEmpty = false;
    bool ColorMismatch = false;
    bool BlockAtCapacity = false;
    // Set by the execution.
    std::shared_ptr<CtcCatModel> SpawnedCat;
    bool BlockCapacityDepleted = false;
    bool CatBoxNowEmpty = false;
    bool IsLastCatOnLevel = false;
};

// A box hands its front cat to the block of that colour at its opening: the cat leaves onto the
// opening cell, joins the board's cats already being captured, and the block's capacity falls by one.
class SpawnCatCommand final : public CtcLevelCommand<VTCommand<SpawnCatCommandParams, SpawnCatCommandStatus>> {
public:
    static constexpr const char* LevelFailedMessage = "Level has failed.";
    static constexpr const char* BoxNotFoundMessage = "Cat box not found.";
    static constexpr const char* BlockNotFoundMessage = "Block not found.";
    static constexpr const char* BoxEmptyMessage = "Cat box is empty.";
    static constexpr const char* ColorMismatchMessage = "Cat color does not match block color.";
    static constexpr const char* NoCapacityMessage = "Block has no remaining capacity.";
    static constexpr const char* BecameEmptyMessage = "Cat box became empty between validation and execution.";

    using CtcLevelCommand::CtcLevelCommand;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_COMMAND_EXTENSIONS(SpawnCatCommand)

}  // namespace parlor::capturecat
