#pragma once

#include <memory>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Minigames/CaptureCat/Levels/CaptureCatLevelData.h"

namespace parlor {
class ConfigService;
}

namespace parlor::capturecat {

struct SetupCaptureCatLevelCommandParams {
    std::shared_ptr<CaptureCatLevelData> LevelData;
    PARLOR_COMMAND_PARAMS(SetupCaptureCatLevelCommandParams, LevelData)
};

// Builds a level's container from the level data of one start: the group check (logged only),
// the config, the attempt's colour variant, the board and the clock from the level's limit. The
// model-container service refuses a second container while the last level's still exists.
class SetupCaptureCatLevelCommand final : public VTCommand<SetupCaptureCatLevelCommandParams> {
public:
    static constexpr const char* GroupLogPrefix = "[CaptureCat] Combined group validation: ";

    using VTCommand::VTCommand;
    void Init(ContextBase& context) override;
    // Keeps no container: it only makes one.
    void UpdateContainers() override {}

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    ConfigService* _configService = nullptr;
};

PARLOR_COMMAND_EXTENSIONS(SetupCaptureCatLevelCommand)

}  // namespace parlor::capturecat
