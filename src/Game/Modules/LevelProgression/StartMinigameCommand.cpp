/*
 * Decides which level a mini-game plays next and starts it. The rule checks the save, life,
 * config, progression, sequence, level data and set-up in turn, then leaves the chosen entry and
 * its index in the status. The execution plays that entry instead of choosing again: it fills the
 * playing state, counts the attempt, takes the life and builds the level. The free functions link
 * each game to its own set-up command and also serve the level editor start, while the retry calls
 * the rule without its already-playing test.
 */
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"

#include <chrono>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Core/LevelSequenceData.h"
#include "Game/Modules/Inventory/ResourceAmount.h"
#include "Game/Minigames/ColumnSortExt/SetupColumnSortExtLevelCommand.h"
#include "Game/Minigames/CaptureCat/Commands/SetupCaptureCatLevelCommand.h"
#include "Game/Minigames/ArrowsAway/Commands/ARASetupLevelCommand.h"
#include "Game/Minigames/LiquidSort/Commands/SetupLiquidSortLevelCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMSetupLevelCommand.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Game/Modules/Lives/ConsumeMinigameLifeCommand.h"
#include "Game/Modules/Lives/LivesDataProvider.h"
#include "Services/DateService/IDateService.h"
#include "Services/JsonConfigService/JsonConfigService.h"
#include "engine/core/Random.h"

namespace parlor {

namespace {

// Names a sequence in refusals: its file name, or its sequence name when there is no file name.
std::string SequenceText(const LevelSequenceData& sequence) {
    return sequence.FileName.empty() ? sequence.SequenceName : sequence.FileName;
}

}  // namespace

bool HasLevelSetupCommand(MiniGameType type) {
    return type == MiniGameType::ColumnSortExt || type == MiniGameType::LiquidSort || type == MiniGameType::ArrowsAway ||
           type == MiniGameType::CaptureCat || type == MiniGameType::TripleMatch;
}

// Kept apart from HasLevelSetupCommand so that a game can be listed there first and be refused
// until it is listed here. Both lists now hold the same five games.
bool IsLevelSetupBuilt(MiniGameType type) {
    return type == MiniGameType::ColumnSortExt || type == MiniGameType::LiquidSort || type == MiniGameType::TripleMatch ||
           type == MiniGameType::CaptureCat || type == MiniGameType::ArrowsAway;
}

bool CanSetUpLevel(CommandService& commands, const std::shared_ptr<IMiniGameLevelData>& level, std::string& reason,
                   bool onceLevelEnded) {
    // A null level passes as well, so callers that need a level test for it themselves. The reason
    // is written only when the answer is false.
    if (!level || !HasLevelSetupCommand(level->Minigame())) return true;
    if (!IsLevelSetupBuilt(level->Minigame())) {
        reason = LevelSetupMissingMessage(level->Minigame());
        return false;
    }
    if (level->Minigame() == MiniGameType::TripleMatch) {
        // The cast gives null when the data is of another class; that null goes to the set-up
        // command as its parameter.
        auto triple = std::dynamic_pointer_cast<triplematch::TRMLevelData>(level);
        auto& setup = triplematch::TRMSetupLevelCommandExtensions::GetTRMSetupLevelCommand(commands, triple);
        // Once the playing level has ended its container is gone: only the level is checked.
        if (onceLevelEnded) return setup.CheckLevel(reason);
        std::shared_ptr<const triplematch::TRMSetupLevelCommand::Status> status;
        if (setup.CanExecute(status, true)) return true;
        reason = status->ReasonMessage;
        return false;
    }
    if (level->Minigame() == MiniGameType::ColumnSortExt) {
        auto rods = std::dynamic_pointer_cast<columnsort::ColumnSortLevelData>(level);
        auto& setup = columnsortext::SetupColumnSortExtLevelCommandExtensions::GetSetupColumnSortExtLevelCommand(commands, rods);
        std::shared_ptr<const columnsortext::SetupColumnSortExtLevelCommand::Status> status;
        if (setup.CanExecute(status, true)) return true;
        reason = status->ReasonMessage;
        return false;
    }
    if (level->Minigame() == MiniGameType::CaptureCat) {
        // Its level file was checked when it was read; the set-up only needs the level.
        if (std::dynamic_pointer_cast<capturecat::CaptureCatLevelData>(level)) return true;
        reason = LevelSetupMissingMessage(level->Minigame());
        return false;
    }
    if (level->Minigame() == MiniGameType::ArrowsAway) {
        // Its level file was checked when it was read; the set-up only needs the level.
        if (std::dynamic_pointer_cast<arrowsaway::ARALevelData>(level)) return true;
        reason = LevelSetupMissingMessage(level->Minigame());
        return false;
    }
    // Only LiquidSort gets this far, as the other four games have returned above. A game added to
    // both lists needs its own branch before this, or its level would be treated as a liquid one.
    auto liquid = std::dynamic_pointer_cast<liquidsort::LiquidSortLevelData>(level);
    auto& setup = liquidsort::SetupLiquidSortLevelCommandExtensions::GetSetupLiquidSortLevelCommand(commands, liquid);
    std::shared_ptr<const liquidsort::SetupLiquidSortLevelCommand::Status> status;
    if (setup.CanExecute(status, true)) return true;
    reason = status->ReasonMessage;
    return false;
}

// Picks the set-up by the class of the level data. It returns nothing, and a level that matches no
// branch, null included, is passed over silently, so callers ask CanSetUpLevel in their rule
// first.
void SetUpLevel(CommandService& commands, const std::shared_ptr<IMiniGameLevelData>& level) {
    if (auto liquid = std::dynamic_pointer_cast<liquidsort::LiquidSortLevelData>(level))
        liquidsort::SetupLiquidSortLevelCommandExtensions::ExecuteSetupLiquidSortLevelCommand(commands, liquid);
    else if (auto triple = std::dynamic_pointer_cast<triplematch::TRMLevelData>(level))
        triplematch::TRMSetupLevelCommandExtensions::ExecuteTRMSetupLevelCommand(commands, triple);
    else if (level && level->Minigame() == MiniGameType::ColumnSortExt) {
        // The data class comes from the columnsort namespace, not from this game's own, so the
        // branch tests the game type before it casts.
        if (auto rods = std::dynamic_pointer_cast<columnsort::ColumnSortLevelData>(level))
            columnsortext::SetupColumnSortExtLevelCommandExtensions::ExecuteSetupColumnSortExtLevelCommand(commands, rods);
    } else if (auto capture = std::dynamic_pointer_cast<capturecat::CaptureCatLevelData>(level))
        capturecat::SetupCaptureCatLevelCommandExtensions::ExecuteSetupCaptureCatLevelCommand(commands, capture);
    else if (auto arrows = std::dynamic_pointer_cast<arrowsaway::ARALevelData>(level))
        arrowsaway::ARASetupLevelCommandExtensions::ExecuteARASetupLevelCommand(commands, arrows);
}

std::string LevelSetupMissingMessage(MiniGameType type) {
    return fmt::format("{} levels cannot start yet: the game's level set-up is not built", MiniGameTypeName(type));
}

void StartMinigameCommand::Init(ContextBase& context) {
    GameMetaCommand::Init(context);
    _levelProgressionDataProvider = &context.GetService<LevelProgressionDataProvider>();
    _jsonConfigService = &context.GetService<JsonConfigService>();
    _livesDataProvider = &context.GetService<LivesDataProvider>();
}

// Three outcomes: the entry at the index itself, a looped one, or a random rewarded one. A
// non-empty Refusal means that Index must not be used. BeyondSequence is true once the index has
// run past the last level.
StartMinigameCommand::Choice StartMinigameCommand::ChooseSequenceIndex(const LevelSequenceData& sequence,
                                                                        std::int32_t levelIndex) {
    const auto count = static_cast<std::int32_t>(sequence.Levels.size());
    const std::string name = SequenceText(sequence);
    // Tested first, so the steps below can count on at least one entry.
    if (count == 0) return {0, false, fmt::format("Sequence {} has no levels", name)};
    if (levelIndex < 0) return {0, false, fmt::format("Level index {} lies before sequence {}", levelIndex, name)};
    // Inside the sequence the entry is played as it stands, even one that skips its reward.
    if (levelIndex < count) return {levelIndex, false, {}};

    const std::int32_t loop = sequence.LoopFromLevel;
    if (loop >= 1) {
        // A loop start one past the end would make the loop length below zero, and the remainder
        // would divide by it.
        if (loop > count)
            return {0, true, fmt::format("Sequence {} loops from level {} but has only {} levels", name, loop, count)};
        // With 10 levels and a loop from level 4, the loop is 7 long: index 10 gives 3 + 0 = 3
        // (level 4), index 16 gives 3 + 6 = 9 (level 10), and index 17 is back at 3. A loop from
        // the last level repeats that level alone.
        return {(loop - 1) + (levelIndex - count) % (count - loop + 1), true, {}};
    }
    // Drawing among the rewarded entries is the same as redrawing until one is rewarded, and
    // always ends.
    std::vector<std::int32_t> rewarded;
    for (std::int32_t i = 0; i < count; ++i)
        if (!sequence.Levels[static_cast<std::size_t>(i)].SkipReward) rewarded.push_back(i);
    // Without this test the draw would have an empty range and nothing to index.
    if (rewarded.empty())
        return {0, true, fmt::format("Sequence {} has no rewarded level to play past its end", name)};
    // Each call draws afresh, so two checks of the same progression may name different levels. The
    // start stays consistent because it plays the entry its own status carries.
    const int pick = engine::Random::Range(0, static_cast<int>(rewarded.size()));
    return {rewarded[static_cast<std::size_t>(pick)], true, {}};
}

bool StartMinigameCommand::CanExecuteInternal(const Params&, Status& status) {
    if (!_gameMetaModelContainer) {
        status.ReasonMessage = NoSaveMessage;
        return false;
    }
    if (_gameMetaModelContainer->LevelProgressionModel.CurrentlyPlayingSequenceEntry) {
        status.ReasonMessage = AlreadyPlayingMessage;
        return false;
    }
    return CanStartOnceEnded(status);
}

// Changes nothing in the model, so it can be asked at any time. It repeats the save test because
// the retry calls it directly, without CanExecuteInternal.
bool StartMinigameCommand::CanStartOnceEnded(Status& status) {
    if (!_gameMetaModelContainer) {
        status.ReasonMessage = NoSaveMessage;
        return false;
    }
    const MiniGameType type = Parameters().MiniGameType;

    // Only asks whether a life could be taken; ExecuteInternal takes it.
    auto& life = ConsumeMinigameLifeCommandExtensions::GetConsumeMinigameLifeCommand(*_commandService);
    std::shared_ptr<const ConsumeMinigameLifeCommand::Status> lifeStatus;
    if (!life.CanExecute(lifeStatus, true)) {
        // The flag tells this refusal apart from the others, and the expire time is handed on from
        // the life command's own status.
        status.AreLivesMissing = true;
        status.ExpireTime = lifeStatus->ExpireTime;
        status.ReasonMessage = LivesMissingPrefix + lifeStatus->ReasonMessage;
        return false;
    }

    const MinigameConfig* config = _levelProgressionDataProvider->GetMinigameConfig(type);
    if (!config) {
        status.ReasonMessage = fmt::format("{} is not a listed mini-game", MiniGameTypeName(type));
        return false;
    }
    const LevelProgressionSequenceModel* progression = _gameMetaModelContainer->LevelProgressionModel.Find(type);
    if (!progression) {
        status.ReasonMessage = fmt::format("{} has no progression", MiniGameTypeName(type));
        return false;
    }
    const LevelSequenceData& sequence = _jsonConfigService->GetNamedLevelSequence(config->SequenceName);
    const Choice choice = ChooseSequenceIndex(sequence, progression->CurrentLevelIndex);
    // Checked before Index is used, since a refused choice carries 0, which in an empty sequence
    // names no entry.
    if (!choice.Refusal.empty()) {
        status.ReasonMessage = choice.Refusal;
        return false;
    }
    const LevelSequenceEntry& chosen = sequence.Levels[static_cast<std::size_t>(choice.Index)];
    // The entry's own game decides here, not the game being started, and it does so before any
    // level data is fetched.
    if (HasLevelSetupCommand(chosen.MiniGameType) && !IsLevelSetupBuilt(chosen.MiniGameType)) {
        status.ReasonMessage = LevelSetupMissingMessage(chosen.MiniGameType);
        return false;
    }
    // The attempt count from before this start picks the served layout, so retries rotate.
    auto levelData = _jsonConfigService->GetLevelData(choice.Index, sequence, progression->AttemptCount);
    if (!levelData) {
        // The message counts levels from 1, while Index counts from 0.
        status.ReasonMessage =
            fmt::format("Level {} of sequence {} has no level data", choice.Index + 1, SequenceText(sequence));
        return false;
    }
    // A level its game cannot set up is refused before any life is taken.
    if (!CanSetUpLevel(*_commandService, levelData, status.ReasonMessage, true)) return false;
    auto entry = std::make_shared<MinigameLevelEntryData>();
    entry->LevelData = std::move(levelData);
    entry->Difficulty = chosen.Difficulty;
    // Past the end the entry's skip flag is ignored: a loop may come back to an entry that skips
    // its reward, and that replay does pay. Drawn entries are rewarded ones already.
    entry->SkipReward = choice.BeyondSequence ? false : chosen.SkipReward;
    // Set only after every check has passed, so a refused status carries no entry from this call.
    status.LevelSequenceEntry = std::move(entry);
    status.LevelSequenceIndex = choice.Index;
    return true;
}

// Relies on the rule having passed: the status entry and the progression are dereferenced without
// another test.
void StartMinigameCommand::ExecuteInternal(const Params& params, const Status& status, Result&) {
    auto& meta = *_gameMetaModelContainer;
    auto& levels = meta.LevelProgressionModel;
    levels.CurrentlyPlayingMiniGameType = params.MiniGameType;
    // Copied into the model, so the TookLife written further down changes the model's entry and
    // not the one in the status.
    levels.CurrentlyPlayingSequenceEntry = *status.LevelSequenceEntry;
    levels.CurrentlyPlayingLevelIndexInSequence = status.LevelSequenceIndex;

    // Cleared before the set-up runs, so the new level does not begin with the last one's usage.
    meta.PlayOnModel.ClearLevelUsage();
    meta.BoosterModel.ClearLevelUsage();

    LevelProgressionSequenceModel* progression = levels.Find(params.MiniGameType);
    progression->AttemptCount = ResourceAmount::Add(progression->AttemptCount, 1);  // saturates, never wraps
    // The device's own clock: the debug time offset does not move the last-played stamp.
    const auto deviceUtc = _dateService->UtcNow() - _dateService->DebugTimeOffset().value_or(VTTimestamp::Ticks::zero());
    // Stored as whole milliseconds since the clock's epoch; the cast drops any finer part.
    progression->LastPlayedTimestamp =
        std::chrono::duration_cast<std::chrono::milliseconds>(deviceUtc.time_since_epoch()).count();

    // Taking a life always moves the regeneration stamp and a free start never does, so the
    // stamp tells what the win may give back, whatever the infinite lives do meanwhile.
    const VTTimestamp stampBefore = meta.LivesModel.LifeCreationStartedTimestamp;
    // A refusal at this point does not stop the level; it only leaves TookLife false.
    const bool consumed = ExecuteIfAllowedNow(ConsumeMinigameLifeCommandExtensions::GetConsumeMinigameLifeCommand(*_commandService));
    // Both parts are needed: a free start can execute the command and leave the stamp alone, which
    // gives true && false, so no life is marked as taken.
    levels.CurrentlyPlayingSequenceEntry->TookLife = consumed && meta.LivesModel.LifeCreationStartedTimestamp != stampBefore;
    // After the attempt is counted: a colour variant depends on it.
    SetUpLevel(*_commandService, levels.CurrentlyPlayingSequenceEntry->LevelData);
}

}  // namespace parlor
