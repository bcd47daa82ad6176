/*
 * Sets the save's infinite-lives gift flag back to true. It needs only an existing save and leaves
 * a running infinite-lives window alone, because that depends on a separate time stamp.
 */
#pragma once

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Modules/Lives/LivesCommandBase.h"

namespace parlor {

// Debug: makes the first infinite-lives gift claimable again.
class ResetInfiniteLivesGiftFlagCommand final : public LivesCommandBase<VTCommand<>::Params> {
public:
    using LivesCommandBase::LivesCommandBase;

protected:
    bool CanExecuteInternal(const Params&, Status& status) override { return HasSave(status); }
    void ExecuteInternal(const Params&, const Status&, Result&) override { Lives().IsInfiniteLifeGiftAvailable = true; }
};

PARLOR_COMMAND_EXTENSIONS(ResetInfiniteLivesGiftFlagCommand)

}  // namespace parlor
