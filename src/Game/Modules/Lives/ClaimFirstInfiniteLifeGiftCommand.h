#pragma once

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Modules/Lives/LivesCommandBase.h"

namespace parlor {

// Claims the one-time first gift of infinite-lives time (the start config's duration).
class ClaimFirstInfiniteLifeGiftCommand final : public LivesCommandBase<VTCommand<>::Params> {
public:
    static constexpr const char* AlreadyUsedMessage = "Infinite lives gift has already being used";

    using LivesCommandBase::LivesCommandBase;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_COMMAND_EXTENSIONS(ClaimFirstInfiniteLifeGiftCommand)

}  // namespace parlor
