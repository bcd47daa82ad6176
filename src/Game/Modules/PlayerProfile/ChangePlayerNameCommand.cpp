/*
 * Checks a requested name and then stores it as the player's custom name. The check leaves the
 * trimmed name in the status, and execution writes that text, not the raw input.
 */
#include "Game/Modules/PlayerProfile/ChangePlayerNameCommand.h"

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/PlayerProfile/PlayerNameRules.h"

namespace parlor {

bool ChangePlayerNameCommand::CanExecuteInternal(const Params& params, Status& status) {
    status.ValidationResult = PlayerNameRules::Validate(params.NewName, status.SanitizedName);
    if (status.ValidationResult != PlayerNameValidationResult::Valid) {
        status.ReasonMessage = "Invalid player name: " + std::string(PlayerNameValidationResultName(status.ValidationResult));
        return false;
    }
    if (!_gameMetaModelContainer) {
        status.ReasonMessage = NoSaveMessage;
        return false;
    }
    // The comparison uses the trimmed text, so " Anna " typed over a custom "Anna" counts as
    // unchanged.
    const auto& profile = _gameMetaModelContainer->PlayerProfileModel;
    // A generated name typed back unchanged becomes a custom one.
    if (profile.IsCustomName && profile.Name == status.SanitizedName) {
        status.ReasonMessage = UnchangedMessage;
        return false;
    }
    return true;
}

// Needs a passed CanExecuteInternal with this same status, which has proved the container non-null
// and filled SanitizedName.
void ChangePlayerNameCommand::ExecuteInternal(const Params&, const Status& status, Result&) {
    auto& profile = _gameMetaModelContainer->PlayerProfileModel;
    profile.Name = status.SanitizedName;
    profile.IsCustomName = true;
}

}  // namespace parlor
