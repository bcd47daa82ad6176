/*
 * Replaces the current save in a development build: the container is destroyed and the start
 * command is run to make a new one. The refusals are decided before execution, as nothing here can
 * bring the old container back.
 */
#include "Game/Modules/Main/ResetGameCommand.h"

#include <memory>

#include "Contexts/ContextBase.h"
#include "DevOps/DevelopmentBuild.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/Main/StartGameCommand.h"
#include "Game/Modules/Main/StartGameConfig.h"
#include "Game/Modules/PersonalEvents/GeneralPersonalEventDataProvider.h"
#include "Services/ConfigService/ConfigService.h"

namespace parlor {

void ResetGameCommand::Init(ContextBase& context) {
    VTCommand::Init(context);
    // Looked up once and held as plain pointers, so both services must outlive the command.
    _generalPersonalEventDataProvider = &context.GetService<GeneralPersonalEventDataProvider>();
    _configService = &context.GetService<ConfigService>();
}

bool ResetGameCommand::CanExecuteInternal(const Params&, Status& status) {
    if (!DevelopmentBuild::IsActive()) {
        status.ReasonMessage = ReleaseBuildMessage;
        return false;
    }
    if (!_configService->GetConfigSingleton<StartGameConfig>()) {
        status.ReasonMessage = NoStartConfigMessage;
        return false;
    }
    return true;
}

void ResetGameCommand::ExecuteInternal(const Params&, const Status&, Result&) {
    // Read before the container is destroyed, since the offset to keep is the old save's.
    const std::int32_t utcOffsetSeconds = _generalPersonalEventDataProvider->UtcOffsetSeconds();
    DestroyContainer(typeid(GameMetaModelContainer));
    // The config is fetched again here; CanExecuteInternal has already refused if it was missing.
    auto& start = StartGameCommandExtensions::GetStartGameCommand(
        *_commandService, _configService->GetConfigSingleton<StartGameConfig>(), utcOffsetSeconds);
    std::shared_ptr<const StartGameCommand::Status> status;
    start.CanExecute(status, true);  // the save is gone now; an earlier refusal may be cached
    start.Execute();
}

}  // namespace parlor
