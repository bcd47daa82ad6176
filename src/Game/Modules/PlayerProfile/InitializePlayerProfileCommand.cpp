#include "Game/Modules/PlayerProfile/InitializePlayerProfileCommand.h"

#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/PlayerProfile/DefaultNameGenerator.h"
#include "Game/Modules/PlayerProfile/PlayerProfileConfig.h"
#include "Services/ConfigService/ConfigService.h"

namespace parlor {

void InitializePlayerProfileCommand::Init(ContextBase& context) {
    _configService = context.TryGetService<ConfigService>();
    GameMetaCommand::Init(context);
}

bool InitializePlayerProfileCommand::CanExecuteInternal(const Params&, Status& status) {
    if (!_gameMetaModelContainer) {
        status.ReasonMessage = NoSaveMessage;
        return false;
    }
    if (!_gameMetaModelContainer->PlayerProfileModel.Name.empty()) {
        status.ReasonMessage = AlreadyInitializedMessage;
        return false;
    }
    const auto* config = _configService ? _configService->GetConfigSingleton<PlayerProfileConfig>() : nullptr;
    if (!config || config->Adjectives.empty() || config->Animals.empty()) {
        status.ReasonMessage = NoWordListsMessage;
        return false;
    }
    return true;
}

void InitializePlayerProfileCommand::ExecuteInternal(const Params& params, const Status&, Result& result) {
    const auto& config = *_configService->GetConfigSingleton<PlayerProfileConfig>();
    auto& profile = _gameMetaModelContainer->PlayerProfileModel;
    profile.Name = DefaultNameGenerator::Generate(params.PlayerId, config.Adjectives, config.Animals);
    profile.IsCustomName = false;
    if (profile.SelectedAvatarId.IsEmpty()) profile.SelectedAvatarId = config.DefaultAvatar.Uuid();
    result.GeneratedName = profile.Name;
}

}  // namespace parlor
