#pragma once

#include <memory>
#include <string>

#include "Game/Minigames/TripleMatch/Commands/TRMCommand.h"
#include "Game/Minigames/TripleMatch/Levels/TRMLevelData.h"
#include "Game/Minigames/TripleMatch/Levels/TRMLevelValidator.h"

namespace parlor {
class ConfigService;
}

namespace parlor::triplematch {

struct TRMSetupLevelCommandParams {
    std::shared_ptr<TRMLevelData> LevelData;
    PARLOR_COMMAND_PARAMS(TRMSetupLevelCommandParams, LevelData)
};

// Builds a level's container from its record before the scene opens: the pile's items and the
// objectives in file order, the timer from the level's limit, an empty tray. Refused, with no
// container, while an earlier level's container still exists, and for a level the validator
// refuses: one that could never be won or whose items and objectives the item table cannot show.
class TRMSetupLevelCommand final : public TRMCommand<VTCommand<TRMSetupLevelCommandParams>> {
public:
    static constexpr const char* NoLevelMessage = "No level data";
    static constexpr const char* NoConfigMessage = "No triple-match config";
    static constexpr const char* AlreadySetUpMessage = "A triple-match level is already set up; the level playing must end first";
    static constexpr const char* NoObjectivesMessage = TRMLevelValidator::NoObjectivesMessage;

    using TRMCommand::TRMCommand;
    void Init(ContextBase& context) override;

    // Whether the level can be set up once no other level is set up; the reason when not.
    bool CheckLevel(std::string& reason) const;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    ConfigService* _configService = nullptr;
};

PARLOR_COMMAND_EXTENSIONS(TRMSetupLevelCommand)

}  // namespace parlor::triplematch
