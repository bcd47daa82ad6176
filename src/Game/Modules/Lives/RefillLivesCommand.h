#pragma once

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Modules/Lives/LivesCommandBase.h"

namespace parlor {

class DeductResourcesCommand;

struct RefillLivesCommandStatus : VTCommand<>::Status {
    // The payment of the refill price, checked by the rule.
    DeductResourcesCommand* DeductCostCommand = nullptr;
};

// Buys full lives at the configured price. Refused at full lives and during infinite lives (that
// refusal expires when the window closes).
class RefillLivesCommand final : public LivesCommandBase<VTCommand<>::Params, RefillLivesCommandStatus> {
public:
    static constexpr const char* AlreadyFullMessage = "Lives are already full.";
    static constexpr const char* InfiniteLivesMessage = "Can't refill during infinite lives mode.";
    static constexpr const char* CantAffordPrefix = "Can't afford: ";

    using LivesCommandBase::LivesCommandBase;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_COMMAND_EXTENSIONS(RefillLivesCommand)

}  // namespace parlor
