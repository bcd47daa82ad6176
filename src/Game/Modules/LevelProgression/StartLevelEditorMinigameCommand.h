#pragma once

#include <cstdint>
#include <memory>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Containers/GameMetaCommand.h"
#include "Game/Core/IMiniGameLevelData.h"

namespace parlor {

class ConfigService;

struct StartLevelEditorMinigameCommandParams {
    std::shared_ptr<IMiniGameLevelData> LevelToPlay;
    PARLOR_COMMAND_PARAMS(StartLevelEditorMinigameCommandParams, LevelToPlay)
};

// Plays a level handed over by the level editor with plenty of coins and boosters. It takes no
// life, counts no attempt and leaves the progression alone.
class StartLevelEditorMinigameCommand final : public GameMetaCommand<StartLevelEditorMinigameCommandParams> {
public:
    static constexpr std::int32_t LevelEditorCoinAmount = 999999;
    static constexpr std::int32_t LevelEditorBoosterAmount = 99999;
    static constexpr const char* NoLevelMessage = "No level to play";
    static constexpr const char* NoSaveMessage = "No save to start a level in.";

    using GameMetaCommand::GameMetaCommand;
    void Init(ContextBase& context) override;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    ConfigService* _configService = nullptr;
};

PARLOR_COMMAND_EXTENSIONS(StartLevelEditorMinigameCommand)

}  // namespace parlor
