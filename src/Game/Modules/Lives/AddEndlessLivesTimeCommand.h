/*
 * Moves the end of the infinite-lives window by a number of seconds, from the old end or from the
 * moment of execution.
 */
#pragma once

#include <cstdint>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Modules/Lives/LivesCommandBase.h"

namespace parlor {

struct AddEndlessLivesTimeCommandParams {
    std::int32_t EndlessLivesSeconds = 0;
    PARLOR_COMMAND_PARAMS(AddEndlessLivesTimeCommandParams, EndlessLivesSeconds)
};

// Opens a window of infinite lives, or extends the open one; the lives stamp is left alone.
class AddEndlessLivesTimeCommand final : public LivesCommandBase<AddEndlessLivesTimeCommandParams> {
public:
    using LivesCommandBase::LivesCommandBase;

protected:
    bool CanExecuteInternal(const Params&, Status& status) override { return HasSave(status); }
    void ExecuteInternal(const Params& params, const Status& status, Result&) override {
        const std::chrono::seconds added(params.EndlessLivesSeconds);
        VTTimestamp& end = Lives().UnlimitedLivesEndsTimestamp;
        // Adding 7200 seconds to a window that ends at 12:30 gives 14:30. With no open window the
        // time counts from execution, so an end long past does not swallow the added time.
        end = _livesDataProvider->IsInfiniteLivesModeActive() ? end + added : VTTimestamp(status.ExecutionTime) + added;
    }
};

PARLOR_COMMAND_EXTENSIONS(AddEndlessLivesTimeCommand)

}  // namespace parlor
