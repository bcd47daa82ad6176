#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Containers/GameMetaCommand.h"
#include "Game/Core/MiniGameType.h"
#include "Game/Core/MinigameLevelEntryData.h"

namespace parlor {

class CommandService;
class IMiniGameLevelData;
class JsonConfigService;
class LevelProgressionDataProvider;
class LevelSequenceData;
class LivesDataProvider;

struct StartMinigameCommandParams {
    parlor::MiniGameType MiniGameType = parlor::MiniGameType::TableSort;
    PARLOR_COMMAND_PARAMS(StartMinigameCommandParams, MiniGameType)
};

struct StartMinigameCommandStatus : VTCommand<>::Status {
    // The level the start chose; set only when it allows.
    std::shared_ptr<MinigameLevelEntryData> LevelSequenceEntry;
    bool AreLivesMissing = false;
    std::int32_t LevelSequenceIndex = 0;
};

// Starts a mini-game's next level: the only way a normal level begins. The rule chooses the
// level (without changing anything, so play buttons can read its difficulty); the start takes a
// life, counts the attempt and clears the per-level booster and play-on use. A sequence that
// names no playable level is refused with its reason, before any life is taken.
class StartMinigameCommand final : public GameMetaCommand<StartMinigameCommandParams, StartMinigameCommandStatus> {
public:
    static constexpr const char* AlreadyPlayingMessage = "A level is already playing";
    static constexpr const char* LivesMissingPrefix = "Lives are missing: ";
    static constexpr const char* NoSaveMessage = "No save to start a level in.";

    using GameMetaCommand::GameMetaCommand;
    void Init(ContextBase& context) override;

    // The rule without its first step, for a retry that ends the playing level first.
    bool CanStartOnceEnded(Status& status);

    // Which entry a progression at `levelIndex` plays, or the reason there is none. Past the end
    // the levels from the 1-based `loopFromLevel` on repeat; without a loop (below 1) a random
    // rewarded entry is drawn with the engine's shared generator.
    struct Choice {
        std::int32_t Index = 0;
        bool BeyondSequence = false;
        std::string Refusal;
    };
    static Choice ChooseSequenceIndex(const LevelSequenceData& sequence, std::int32_t levelIndex);

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
    JsonConfigService* _jsonConfigService = nullptr;
    LivesDataProvider* _livesDataProvider = nullptr;
};

PARLOR_COMMAND_EXTENSIONS(StartMinigameCommand)

// The games whose level set-up is a command of their own that builds the level's container.
// Those whose set-up command does not exist yet cannot start; the refusal says so.
bool HasLevelSetupCommand(MiniGameType type);
bool IsLevelSetupBuilt(MiniGameType type);
std::string LevelSetupMissingMessage(MiniGameType type);
// Whether the level's own set-up accepts it (true for the games without one); the reason if not.
// `onceLevelEnded`: asked for a start that runs after the playing level's end, which drops that
// level's container.
bool CanSetUpLevel(CommandService& commands, const std::shared_ptr<IMiniGameLevelData>& level, std::string& reason,
                   bool onceLevelEnded = false);
// Runs the level's own set-up, which builds its container; nothing for the games without one.
void SetUpLevel(CommandService& commands, const std::shared_ptr<IMiniGameLevelData>& level);

}  // namespace parlor
