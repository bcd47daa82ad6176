#pragma once

#include <optional>
#include <string>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Containers/GameMetaCommand.h"
#include "Game/Modules/Inventory/ResourceData.h"
#include "Game/Modules/PlayOn/MiniGameFailReason.h"
#include "Game/Modules/PlayOn/PlayOnBoosterEntry.h"

namespace parlor {

class ConfigService;
class LevelProgressionDataProvider;
class PlayOnDataProvider;

struct PlayOnCommandParams {
    MiniGameFailReason FailReason = MiniGameFailReason::OutOfAttempts;
    PARLOR_COMMAND_PARAMS(PlayOnCommandParams, FailReason)
};

struct PlayOnCommandStatus : VTCommand<>::Status {
    std::optional<PlayOnBoosterEntry> PlayOnEntry;
    ResourceData Cost;
    bool IsUsingFreeToken = false;
    // Set only when coins are all that is missing, so the offer can still be shown.
    bool IsOnlyMissingResources = false;
    std::string HeaderText = "Play On!";
    std::string TagPlateText = "Add more space";
};

// One continue of a lost level: a play-on token when one is owned, else the coin price of this
// continue on the offer's ladder; then the offer's booster is applied.
class PlayOnCommand final : public GameMetaCommand<PlayOnCommandParams, PlayOnCommandStatus> {
public:
    static constexpr const char* NotPlayingMessage = "Not currently playing minigame";
    static constexpr const char* NoConfigMessage = "No play on config provided";

    using GameMetaCommand::GameMetaCommand;
    void Init(ContextBase& context) override;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    ConfigService* _configService = nullptr;
    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
    PlayOnDataProvider* _playOnDataProvider = nullptr;
};

PARLOR_COMMAND_EXTENSIONS(PlayOnCommand)

}  // namespace parlor
