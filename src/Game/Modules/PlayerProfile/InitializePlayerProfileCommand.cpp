/*
 * Gives the profile a generated name when the saved one is empty or cannot stand. KeepsSavedName
 * makes that decision, the check then makes sure the word lists exist, and execution relies on
 * both having passed.
 */
#include "Game/Modules/PlayerProfile/InitializePlayerProfileCommand.h"

#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/PlayerProfile/DefaultNameGenerator.h"
#include "Game/Modules/PlayerProfile/PlayerNameRules.h"
#include "Game/Modules/PlayerProfile/PlayerProfileConfig.h"
#include "Services/ConfigService/ConfigService.h"
#include "Utilities/Logging/ELog.h"

namespace parlor {

void InitializePlayerProfileCommand::Init(ContextBase& context) {
    _configService = context.TryGetService<ConfigService>();
    GameMetaCommand::Init(context);
}

// A name that breaks the rules still stands when it equals the generated one. Words of 7 letters
// each would give 7 + 7 + 2 = 16 units, over the limit of 15, and without this comparison the same
// name would be written again with a warning on each run.
bool InitializePlayerProfileCommand::KeepsSavedName(const std::string& playerId) const {
    const std::string& name = _gameMetaModelContainer->PlayerProfileModel.Name;
    if (name.empty()) return false;
    // Only the verdict counts here; the trimmed text is dropped, so a valid saved name with blanks
    // around it stays as it is.
    std::string trimmed;
    if (PlayerNameRules::Validate(name, trimmed) == PlayerNameValidationResult::Valid) return true;
    const auto* config = _configService ? _configService->GetConfigSingleton<PlayerProfileConfig>() : nullptr;
    // Without the word lists nothing could replace it.
    return !config || config->Adjectives.empty() || config->Animals.empty() ||
           name == DefaultNameGenerator::Generate(playerId, config->Adjectives, config->Animals);
}

bool InitializePlayerProfileCommand::CanExecuteInternal(const Params& params, Status& status) {
    if (!_gameMetaModelContainer) {
        status.ReasonMessage = NoSaveMessage;
        return false;
    }
    if (KeepsSavedName(params.PlayerId)) {
        status.ReasonMessage = AlreadyInitializedMessage;
        return false;
    }
    const auto* config = _configService ? _configService->GetConfigSingleton<PlayerProfileConfig>() : nullptr;
    // Only an empty name gets this far without word lists, as KeepsSavedName lets any other name
    // stand in that case.
    if (!config || config->Adjectives.empty() || config->Animals.empty()) {
        status.ReasonMessage = NoWordListsMessage;
        return false;
    }
    return true;
}

void InitializePlayerProfileCommand::ExecuteInternal(const Params& params, const Status&, Result& result) {
    const auto& config = *_configService->GetConfigSingleton<PlayerProfileConfig>();
    auto& profile = _gameMetaModelContainer->PlayerProfileModel;
    if (!profile.Name.empty()) ELog::LogWarning(ReplacedNameWarning);
    profile.Name = DefaultNameGenerator::Generate(params.PlayerId, config.Adjectives, config.Animals);
    profile.IsCustomName = false;
    // An avatar already selected survives the replacement of a name.
    if (profile.SelectedAvatarId.IsEmpty()) profile.SelectedAvatarId = config.DefaultAvatar.Uuid();
    result.GeneratedName = profile.Name;
}

}  // namespace parlor
