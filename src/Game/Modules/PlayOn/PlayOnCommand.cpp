/*
 * Sells one continue of the level being played. The check finds the offer for the game and fail
 * reason, settles whether a token or coins will pay, and asks the deduct and booster commands
 * whether they could run, without running them. Offer and cost travel in the status, so execution
 * charges what the check settled on. The save's count of continues used in the level drives both
 * the usage limit and the price.
 */
#include "Game/Modules/PlayOn/PlayOnCommand.h"

#include <algorithm>

#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/Booster/ApplyBoosterCommand.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Game/Modules/Inventory/DeductResourcesCommand.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/PlayOn/PlayOnDataProvider.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/ConfigService/ConfigService.h"

namespace parlor {

void PlayOnCommand::Init(ContextBase& context) {
    GameMetaCommand::Init(context);
    _configService = &context.GetService<ConfigService>();
    _levelProgressionDataProvider = &context.GetService<LevelProgressionDataProvider>();
    _playOnDataProvider = &context.GetService<PlayOnDataProvider>();
}

bool PlayOnCommand::CanExecuteInternal(const Params& params, Status& status) {
    const std::optional<MiniGameType> game = _levelProgressionDataProvider->GetCurrentlyPlayingMinigame();
    if (!game || !_gameMetaModelContainer) {
        status.ReasonMessage = NotPlayingMessage;
        return false;
    }
    const PlayOnBoosterEntry* entry = _playOnDataProvider->GetPlayOnConfig(*game, params.FailReason);
    if (!entry) {
        status.ReasonMessage = NoConfigMessage;
        return false;
    }
    // Copied into the status because execution reads the offer from there. Refusals after this
    // point carry it as well.
    status.PlayOnEntry = *entry;
    if (entry->BoosterConfig.Uuid().IsEmpty()) {
        status.ReasonMessage = "Invalid booster config on resource " + entry->BoosterConfig.ToStringId();
        return false;
    }
    // An offer without prices has no cost to show or to charge, token or not.
    if (entry->CostAmountPerUse.empty()) {
        status.ReasonMessage = "No play on prices for " + std::string(MiniGameTypeName(*game));
        return false;
    }
    // Replaces the default texts before the limit and cost checks, so a refusal by those still has
    // the offer's own wording.
    status.HeaderText = entry->HeaderText;
    status.TagPlateText = entry->TagPlateText;
    const std::int32_t used = _gameMetaModelContainer->PlayOnModel.PlayOnsUsedInCurrentLevel;
    // With a maximum of 2, used counts of 0 and 1 pass and 2 is refused. Other limit behaviors
    // ignore the maximum.
    if (entry->LimitBehavior == PlayOnLimitBehavior::StopAtLimit && used >= entry->MaxUsesPerAttempt) {
        status.ReasonMessage = "Reached limit behaviour after " + std::to_string(entry->MaxUsesPerAttempt) + " play ons.";
        return false;
    }

    const ResourceData token(ResourceConfigConstants::PlayOnToken, 1);
    auto& tokenDeduct = DeductResourcesCommandExtensions::GetDeductResourcesCommand(*_commandService, ResourceCollection(token),
                                                                                   ResourceChanged::Source::PlayOn);
    std::shared_ptr<const DeductResourcesCommand::Status> deductStatus;
    // The token is tried first, so coins are considered only when it can't be deducted.
    if (tokenDeduct.CanExecute(deductStatus, true)) {
        status.IsUsingFreeToken = true;
        status.Cost = token;
    } else {
        // Past the end of the list the last price repeats: with prices 100, 200 and 300, a used
        // count of 0 costs 100, and 2 or 5 costs 300. A negative count is raised to 0 before the
        // unsigned cast, and the list is known to be non-empty here, so size() - 1 can't wrap.
        const std::size_t step = std::min<std::size_t>(static_cast<std::size_t>(std::max(used, 0)), entry->CostAmountPerUse.size() - 1);
        status.Cost = ResourceData(ResourceConfigConstants::Coins, entry->CostAmountPerUse[step]);
        auto& coinDeduct = DeductResourcesCommandExtensions::GetDeductResourcesCommand(
            *_commandService, ResourceCollection(status.Cost), ResourceChanged::Source::PlayOn);
        if (!coinDeduct.CanExecute(deductStatus, true)) {
            status.ReasonMessage = "Not able to afford: " + deductStatus->ReasonMessage;
            status.IsOnlyMissingResources = true;
            return false;
        }
    }

    // Asked before anything is spent, so a booster that can't be applied refuses the continue
    // while the token or coins are still untouched.
    auto& apply = ApplyBoosterCommandExtensions::GetApplyBoosterCommand(*_commandService, entry->BoosterConfig.Uuid(),
                                                                        std::shared_ptr<BoosterAdditionalDataBase>());
    std::shared_ptr<const ApplyBoosterCommand::Status> applyStatus;
    if (!apply.CanExecute(applyStatus, true)) {
        status.ReasonMessage = "Booster not applicable: " + applyStatus->ReasonMessage;
        return false;
    }
    return true;
}

void PlayOnCommand::ExecuteInternal(const Params& params, const Status& status, Result&) {
    // The count is raised first, so the first continue is reported as use 1. The price doesn't
    // shift with it, because the cost was fixed in the status during the check.
    const std::int32_t useCount = ++_gameMetaModelContainer->PlayOnModel.PlayOnsUsedInCurrentLevel;
    const PlayOnBoosterEntry& entry = *status.PlayOnEntry;
    // One call serves both ways of paying, as status.Cost holds either the single token or the
    // coin price.
    DeductResourcesCommandExtensions::GetDeductResourcesCommand(*_commandService, ResourceCollection(status.Cost),
                                                                ResourceChanged::Source::PlayOn)
        .Execute();
    auto& apply = ApplyBoosterCommandExtensions::GetApplyBoosterCommand(*_commandService, entry.BoosterConfig.Uuid(),
                                                                        std::shared_ptr<BoosterAdditionalDataBase>());
    apply.Execute();
    // A play-on without a booster is reported too.
    _analyticsService->TrackPlayOnActivated(status.Cost, entry.BoosterConfig.Get(_configService), useCount,
                                            status.Cost.Amount == 0 ? PlayOnActivationMethod::Free : PlayOnActivationMethod::Purchase,
                                            params.FailReason);
}

}  // namespace parlor
