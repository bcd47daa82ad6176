#pragma once

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Modules/Lives/LivesCommandBase.h"
#include "Services/DateService/IDateService.h"

namespace parlor {

// Debug: closes the infinite-lives window at the device's own UTC time (the game clock without
// its debug offset).
class RemoveInfiniteLivesCommand final : public LivesCommandBase<VTCommand<>::Params> {
public:
    using LivesCommandBase::LivesCommandBase;

protected:
    bool CanExecuteInternal(const Params&, Status& status) override { return HasSave(status); }
    void ExecuteInternal(const Params&, const Status&, Result&) override {
        const auto offset = _dateService->DebugTimeOffset().value_or(VTTimestamp::Ticks::zero());
        Lives().UnlimitedLivesEndsTimestamp = VTTimestamp(_dateService->UtcNow() - offset);
    }
};

PARLOR_COMMAND_EXTENSIONS(RemoveInfiniteLivesCommand)

}  // namespace parlor
