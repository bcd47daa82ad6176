#pragma once

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Modules/Lives/LivesCommandBase.h"

namespace parlor {

// Gives one life back (a won level): the regeneration stamp moves one interval into the past.
// At full lives the count stays at the maximum.
class AddMinigameLifeCommand final : public LivesCommandBase<VTCommand<>::Params> {
public:
    using LivesCommandBase::LivesCommandBase;

protected:
    bool CanExecuteInternal(const Params&, Status& status) override { return HasSave(status); }
    void ExecuteInternal(const Params&, const Status&, Result&) override {
        Lives().LifeCreationStartedTimestamp = Lives().LifeCreationStartedTimestamp - Interval();
    }
};

PARLOR_COMMAND_EXTENSIONS(AddMinigameLifeCommand)

}  // namespace parlor
