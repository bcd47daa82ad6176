/*
 * Checks a level record against the config and the validator, then turns it into the container
 * that the other commands play on. The config service is fetched in Init, and without it the check
 * refuses the level. The execution relies on the check having found both the record and the
 * config, as it dereferences the record without testing it again.
 */
#include "Game/Minigames/TripleMatch/Commands/TRMSetupLevelCommand.h"

#include <chrono>
#include <string>
#include <vector>

#include "Contexts/ContextBase.h"
#include "Game/Minigames/TripleMatch/Configs/TRMConfig.h"
#include "Game/Minigames/TripleMatch/Levels/TRMLevelValidator.h"
#include "Services/ConfigService/ConfigService.h"

namespace parlor::triplematch {

void TRMSetupLevelCommand::Init(ContextBase& context) {
    TRMCommand::Init(context);
    _configService = &context.GetService<ConfigService>();
}

// Reads the command's own parameters, so it can be asked without running the full check. The
// reason is written only on a refusal.
bool TRMSetupLevelCommand::CheckLevel(std::string& reason) const {
    const TRMLevelData* level = Parameters().LevelData.get();
    if (!level) {
        reason = NoLevelMessage;
        return false;
    }
    if (!_configService || !_configService->GetConfigSingleton<TRMConfig>()) {
        reason = NoConfigMessage;
        return false;
    }
    std::vector<std::string> reasons = TRMLevelValidator::Validate(*level);
    // The item table is consulted only for a level that passed the first validation, and only the
    // first reason found is reported.
    if (reasons.empty()) reasons = TRMLevelValidator::ValidateShown(*level, *_configService->GetConfigSingleton<TRMConfig>());
    if (!reasons.empty()) {
        reason = reasons.front();
        return false;
    }
    return true;
}

bool TRMSetupLevelCommand::CanExecuteInternal(const Params&, Status& status) {
    if (!CheckLevel(status.ReasonMessage)) return false;
    // Tested last, so a bad level reports its own fault even while another level is set up.
    if (_modelContainer) {
        status.ReasonMessage = AlreadySetUpMessage;
        return false;
    }
    return true;
}

void TRMSetupLevelCommand::ExecuteInternal(const Params& params, const Status&, Result&) {
    const TRMLevelData& level = *params.LevelData;
    auto container = std::make_shared<TRMModelContainer>();
    container->Config = _configService->GetConfigSingleton<TRMConfig>();
    container->LevelData = params.LevelData;
    container->SetInitialTimeInSeconds(level.TimeLimit);
    // Both times start from the same limit: the initial one in whole seconds, the remaining one in
    // the timer's own unit.
    container->SetRemainingTime(std::chrono::duration_cast<ITimerData::TimeSpan>(std::chrono::seconds(level.TimeLimit)));
    container->Items.reserve(level.ItemDtos.size());
    for (const ItemDto& item : level.ItemDtos)
        container->Items.push_back(std::make_shared<GameItemModel>(item.ItemType, item.Position.ToVector3()));
    for (const ObjectiveDto& objective : level.ObjectiveDtos)
        container->Objectives.push_back(std::make_shared<TRMObjectiveModel>(objective.ItemType, objective.Count));
    // Handed over only once filled, so no half-built level is published.
    CreateContainer(std::move(container));
}

}  // namespace parlor::triplematch
