#pragma once

#include <memory>

#include "Game/Minigames/ArrowsAway/Commands/ARACommand.h"
#include "Game/Minigames/ArrowsAway/Levels/ARALevelData.h"

namespace parlor {
class ConfigService;
}

namespace parlor::arrowsaway {

struct ARASetupLevelCommandParams {
    std::shared_ptr<ARALevelData> LevelData;
    PARLOR_COMMAND_PARAMS(ARASetupLevelCommandParams, LevelData)
};

// Builds a level's container before the scene opens: the grid with every arrow in level order,
// the config's attempts and the level's time. Refused while an earlier level's container exists.
class ARASetupLevelCommand final : public ARACommand<VTCommand<ARASetupLevelCommandParams>> {
public:
    static constexpr const char* NoLevelMessage = "No level data";
    static constexpr const char* NoConfigMessage = "No arrows-away config";
    static constexpr const char* AlreadySetUpMessage = "An arrows-away level is already set up; the level playing must end first";

    using ARACommand::ARACommand;
    void Init(ContextBase& context) override;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    ConfigService* _configService = nullptr;
};

PARLOR_COMMAND_EXTENSIONS(ARASetupLevelCommand)

}  // namespace parlor::arrowsaway
