#include "Game/Minigames/TripleMatch/Commands/TRMSetupLevelCommand.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "Contexts/ContextBase.h"
#include "Game/Minigames/TripleMatch/Configs/TRMConfig.h"
#include "Services/ConfigService/ConfigService.h"

namespace parlor::triplematch {

void TRMSetupLevelCommand::Init(ContextBase& context) {
    TRMCommand::Init(context);
    _configService = &context.GetService<ConfigService>();
}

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
    if (level->ObjectiveDtos.empty()) {
        reason = NoObjectivesMessage;
        return false;
    }
    for (std::size_t i = 0; i < level->ObjectiveDtos.size(); ++i) {
        const ObjectiveDto& objective = level->ObjectiveDtos[i];
        if (objective.Count < 1) {
            reason = fmt::format("Objective {} ({}) asks for {} items; it could never be finished", i,
                                 TRMGameItemTypeName(objective.ItemType), objective.Count);
            return false;
        }
    }
    // Every collected item counts against one objective of its kind, so the objectives of a kind
    // together ask for no more items than the pile holds.
    for (const ObjectiveDto& objective : level->ObjectiveDtos) {
        const TRMGameItemType kind = objective.ItemType;
        std::int64_t asked = 0;
        for (const ObjectiveDto& other : level->ObjectiveDtos)
            if (other.ItemType == kind) asked += other.Count;
        const auto held = std::ranges::count(level->ItemDtos, kind, &ItemDto::ItemType);
        if (asked > held) {
            reason = fmt::format("The objectives ask for {} items of {}, but the level holds {}", asked, TRMGameItemTypeName(kind), held);
            return false;
        }
    }
    return true;
}

bool TRMSetupLevelCommand::CanExecuteInternal(const Params&, Status& status) {
    if (!CheckLevel(status.ReasonMessage)) return false;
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
    container->SetRemainingTime(std::chrono::duration_cast<ITimerData::TimeSpan>(std::chrono::seconds(level.TimeLimit)));
    container->Items.reserve(level.ItemDtos.size());
    for (const ItemDto& item : level.ItemDtos)
        container->Items.push_back(std::make_shared<GameItemModel>(item.ItemType, item.Position.ToVector3()));
    for (const ObjectiveDto& objective : level.ObjectiveDtos)
        container->Objectives.push_back(std::make_shared<TRMObjectiveModel>(objective.ItemType, objective.Count));
    CreateContainer(std::move(container));
}

}  // namespace parlor::triplematch
