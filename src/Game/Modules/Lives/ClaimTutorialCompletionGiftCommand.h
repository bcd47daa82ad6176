#pragma once

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Modules/Lives/LivesCommandBase.h"

namespace parlor {

// Claims the one-time tutorial-completion gift of infinite-lives time. Whether the level just
// won earned it is the caller's question (LivesDataProvider::IsTutorialCompletionGiftEarnedFor).
class ClaimTutorialCompletionGiftCommand final : public LivesCommandBase<VTCommand<>::Params> {
public:
    static constexpr const char* AlreadyUsedMessage = "Tutorial completion gift has already been used";

    using LivesCommandBase::LivesCommandBase;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_COMMAND_EXTENSIONS(ClaimTutorialCompletionGiftCommand)

}  // namespace parlor
