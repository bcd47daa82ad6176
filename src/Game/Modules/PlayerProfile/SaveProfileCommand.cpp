/*
 * Saves an avatar and a name as one step by delegating to two smaller commands. The check works
 * out which of the two differ from the saved profile, then asks the matching command whether it
 * would accept each difference, and the first refusal's reason becomes this command's own.
 * Execution repeats the comparison and runs just the commands that are needed, avatar first, then
 * reports to analytics if that service is present.
 */
#include "Game/Modules/PlayerProfile/SaveProfileCommand.h"

#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/Inventory/ResourceConfig.h"
#include "Game/Modules/PlayerProfile/ChangePlayerNameCommand.h"
#include "Game/Modules/PlayerProfile/PlayerProfileDataProvider.h"
#include "Game/Modules/PlayerProfile/SelectAvatarCommand.h"
#include "Services/AnalyticsService/IAnalyticsService.h"

namespace parlor {

namespace {

// A null avatar maps to a default-constructed id, so callers can compare ids without a null check.
SerializableGuid IdOf(const ResourceConfig* avatar) { return avatar ? SerializableGuid(avatar->Id()) : SerializableGuid(); }

// A check made afresh: the save may follow changes made earlier in the same chain.
template <class TCommand>
bool Accepts(TCommand& command, std::string& reason) {
    std::shared_ptr<const typename TCommand::Status> status;
    if (command.CanExecute(status, true)) return true;
    // The status is read just after a refusal; an accepted command leaves the caller's reason
    // untouched.
    reason = status->ReasonMessage;
    return false;
}

}  // namespace

void SaveProfileCommand::Init(ContextBase& context) {
    GameMetaCommand::Init(context);
    // This may stay null; IsAvatarChanged then compares with the saved id alone.
    _profile = context.TryGetService<PlayerProfileDataProvider>();
}

bool SaveProfileCommand::IsAvatarChanged(const Params& params) const {
    const SerializableGuid chosen = IdOf(params.Avatar);
    if (chosen == _gameMetaModelContainer->PlayerProfileModel.SelectedAvatarId) return false;
    // Differing from the saved id is not enough: if the save holds A while the provider shows B,
    // choosing either A or B counts as unchanged, and C counts as a change.
    return !_profile || chosen != IdOf(_profile->GetSelectedAvatar());
}

bool SaveProfileCommand::CanExecuteInternal(const Params& params, Status& status) {
    if (!_gameMetaModelContainer) {
        status.ReasonMessage = NoSaveMessage;
        return false;
    }
    const auto& profile = _gameMetaModelContainer->PlayerProfileModel;
    const bool avatarChanged = IsAvatarChanged(params);
    const bool nameChanged = params.NewName != profile.Name;
    if (!avatarChanged && !nameChanged) {
        status.ReasonMessage = NothingToSaveMessage;
        return false;
    }
    // An unchanged avatar must skip this check, because SelectAvatarCommand refuses an avatar that
    // is already selected or not owned, and that would block a plain rename.
    if (avatarChanged &&
        !Accepts(SelectAvatarCommandExtensions::GetSelectAvatarCommand(*_commandService, params.Avatar), status.ReasonMessage))
        return false;
    if (nameChanged &&
        !Accepts(ChangePlayerNameCommandExtensions::GetChangePlayerNameCommand(*_commandService, params.NewName),
                 status.ReasonMessage))
        return false;
    return true;
}

void SaveProfileCommand::ExecuteInternal(const Params& params, const Status&, Result&) {
    const auto& profile = _gameMetaModelContainer->PlayerProfileModel;
    // Worked out before any command runs: profile refers to the live model, so comparing after the
    // rename could no longer tell analytics that the name had changed.
    const bool nameChanged = params.NewName != profile.Name;
    if (IsAvatarChanged(params))
        SelectAvatarCommandExtensions::ExecuteSelectAvatarCommand(*_commandService, params.Avatar);
    if (nameChanged) ChangePlayerNameCommandExtensions::ExecuteChangePlayerNameCommand(*_commandService, params.NewName);
    if (_analyticsService) _analyticsService->TrackProfileSaved(params.Avatar, nameChanged);
}

}  // namespace parlor
