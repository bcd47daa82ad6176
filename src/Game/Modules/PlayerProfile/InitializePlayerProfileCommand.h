#pragma once

#include <string>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Containers/GameMetaCommand.h"

namespace parlor {

struct InitializePlayerProfileCommandParams {
    std::string PlayerId;
    PARLOR_COMMAND_PARAMS(InitializePlayerProfileCommandParams, PlayerId)
};

struct InitializePlayerProfileCommandResult
    : VTCommandResult<InitializePlayerProfileCommandParams, VTCommand<>::Status> {
    std::string GeneratedName;
};

// Gives a profile without a name its generated default name, and the default avatar when none is
// selected. A saved name the name editor would refuse (too long, control or direction marks) and
// that is not this player's generated name counts as none: it is replaced, with a warning.
class InitializePlayerProfileCommand final
    : public GameMetaCommand<InitializePlayerProfileCommandParams, void, InitializePlayerProfileCommandResult> {
public:
    static constexpr const char* AlreadyInitializedMessage = "Player profile is already initialized";
    static constexpr const char* NoWordListsMessage = "PlayerProfileConfig is missing or has empty name word lists";
    static constexpr const char* NoSaveMessage = "No save to initialise the player profile in.";
    static constexpr const char* ReplacedNameWarning = "[InitializePlayerProfileCommand] The saved player name broke the name rules and was replaced";

    using GameMetaCommand::GameMetaCommand;
    void Init(ContextBase& context) override;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    // Whether the saved name stands: set, and within the editor's rules or the generated one.
    bool KeepsSavedName(const std::string& playerId) const;

    class ConfigService* _configService = nullptr;
};

PARLOR_COMMAND_EXTENSIONS(InitializePlayerProfileCommand)

}  // namespace parlor
