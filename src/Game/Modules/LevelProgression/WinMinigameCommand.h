#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Containers/GameMetaCommand.h"
#include "Game/Core/LevelDifficulty.h"
#include "Game/Core/MiniGameType.h"
#include "Game/Modules/Inventory/ResourceCollection.h"

namespace parlor {

class ConfigService;
class LevelProgressionDataProvider;
class MasteryDataProvider;

struct WinMinigameCommandResult : VTCommandResult<VTCommand<>::Params> {
    MiniGameType JustWonMiniGame = MiniGameType::TableSort;
    std::int32_t JustWonLevelIndex = 0;
    LevelDifficulty JustWonLevelDifficulty = LevelDifficulty::Normal;
    bool HasUnlockedMasteryBadge = false;
    // None when the level gave nothing.
    std::optional<ResourceCollection> Rewards;
};

// Wins the playing level: advances the sequence, counts the win, grants the reward of the
// level's difficulty and counts towards the daily goals unless the level skips its reward,
// gives back the life the start took and ends the level. A step that throws is reported and the
// others still run: the level always ends.
class WinMinigameCommand final : public GameMetaCommand<VTCommand<>::Params, void, WinMinigameCommandResult> {
public:
    static constexpr const char* NoLevelPlayingMessage = "No level playing";
    // The crash-report title of a step of the win that threw.
    static constexpr const char* StepFailedTitle = "LevelWinStepFailed";

    using GameMetaCommand::GameMetaCommand;
    void Init(ContextBase& context) override;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    // Runs one step of the win; a step that throws is reported and the win goes on.
    void RunStep(const char* step, const std::function<void()>& action);

    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
    MasteryDataProvider* _masteryDataProvider = nullptr;
    ConfigService* _configService = nullptr;
};

PARLOR_COMMAND_EXTENSIONS(WinMinigameCommand)

// The win of the games on the older game frame, run by their game manager.
class WinPreCommandArchitectureMinigameCommand final : public VTCommand<VTCommand<>::Params> {
public:
    using VTCommand::VTCommand;
    void UpdateContainers() override {}

protected:
    bool CanExecuteInternal(const Params&, Status&) override { return true; }
    void ExecuteInternal(const Params&, const Status&, Result&) override;
};

PARLOR_COMMAND_EXTENSIONS(WinPreCommandArchitectureMinigameCommand)

}  // namespace parlor
