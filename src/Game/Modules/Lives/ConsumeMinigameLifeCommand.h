#pragma once

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Modules/Lives/LivesCommandBase.h"

namespace parlor {

// Takes a life for a level start. Free while infinite lives are active. Taking one from full
// lives restarts regeneration at that moment: the next life comes one interval later.
// A refusal expires when the next life arrives.
class ConsumeMinigameLifeCommand final : public LivesCommandBase<VTCommand<>::Params> {
public:
    static constexpr const char* NotEnoughLivesMessage = "Not enough lives";

    using LivesCommandBase::LivesCommandBase;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_COMMAND_EXTENSIONS(ConsumeMinigameLifeCommand)

}  // namespace parlor
