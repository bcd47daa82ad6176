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
// selected.
class InitializePlayerProfileCommand final
    : public GameMetaCommand<InitializePlayerProfileCommandParams, void, InitializePlayerProfileCommandResult> {
public:
    static constexpr const char* AlreadyInitializedMessage = "Player profile is already initialized";
    static constexpr const char* NoWordListsMessage = "PlayerProfileConfig is missing or has empty name word lists";
    static constexpr const char* NoSaveMessage = "No save to initialise the player profile in.";

    using GameMetaCommand::GameMetaCommand;
    void Init(ContextBase& context) override;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    class ConfigService* _configService = nullptr;
};

PARLOR_COMMAND_EXTENSIONS(InitializePlayerProfileCommand)

}  // namespace parlor
