/*
 * Turns the level being played into a win, in an order that matters. Difficulty and badge are
 * looked up at the old level index, then the index advances, and only afterwards do rewards, ad
 * slot, daily goals, the returned life and the end of the level follow. Counters are changed
 * directly on the saved model, while calls into providers and other commands go through RunStep,
 * so one failure cannot stop the rest. The result collects what was won along the way.
 */
#include "Game/Modules/LevelProgression/WinMinigameCommand.h"

#include <string>

#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/AdsReward/CreateAdRewardSlotCommand.h"
#include "Game/Modules/DailyGoalsEvent/ApplyDailyGoalsProgressCommand.h"
#include "Game/Modules/Inventory/AddResourcesCommand.h"
#include "Game/Modules/Inventory/ResourceAmount.h"
#include "Game/Modules/LevelProgression/EndMinigameCommand.h"
#include "Game/Modules/LevelProgression/FirstTryWinRules.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/Lives/AddMinigameLifeCommand.h"
#include "Game/Modules/Main/StartGameConfig.h"
#include "Game/Modules/Mastery/MasteryDataProvider.h"
#include "Game/Modules/RedDot/AddRedDotCommand.h"
#include "Game/Modules/RedDot/RedDotIds.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/CrashlyticsService/ICrashlyticsService.h"
#include "Utilities/ExceptionText.h"
#include "Utilities/Logging/ELog.h"

namespace parlor {

void WinMinigameCommand::Init(ContextBase& context) {
    GameMetaCommand::Init(context);
    _levelProgressionDataProvider = &context.GetService<LevelProgressionDataProvider>();
    _masteryDataProvider = &context.GetService<MasteryDataProvider>();
    _configService = &context.GetService<ConfigService>();
}

// ExecuteInternal dereferences the container, the playing entry and the found progression without
// checking them again, so all three tests here are its preconditions.
bool WinMinigameCommand::CanExecuteInternal(const Params&, Status& status) {
    // Without a playing level there is nothing to win; a stray call must not count a win.
    const auto& levels = _gameMetaModelContainer ? &_gameMetaModelContainer->LevelProgressionModel : nullptr;
    if (levels && levels->CurrentlyPlayingSequenceEntry && levels->Find(levels->CurrentlyPlayingMiniGameType)) return true;
    status.ReasonMessage = NoLevelPlayingMessage;
    return false;
}

// Whatever an action changed before it threw stays changed; nothing is rolled back. The exception
// is read with std::current_exception inside the handler, since it is gone once the catch block
// ends.
void WinMinigameCommand::RunStep(const char* step, const std::function<void()>& action) {
    try {
        action();
    } catch (...) {
        // The level still ends: a win stopped half-way would refuse every later start.
        const std::string text = std::string("[WinMinigameCommand] The win's ") + step + " step failed; the level ends all the same";
        // Without a crash-reporting service the same text, with the exception's message appended,
        // goes to the log instead.
        if (_crashlyticsService)
            _crashlyticsService->LogError(StepFailedTitle, text, std::current_exception());
        else
            ELog::LogError(text + ": " + ExceptionText(std::current_exception()));
    }
}

void WinMinigameCommand::ExecuteInternal(const Params&, const Status&, Result& result) {
    auto& levels = _gameMetaModelContainer->LevelProgressionModel;
    // A copy, not a reference: the optional is reset at the end, and the end command runs before
    // the last use of the model.
    const MinigameLevelEntryData entry = *levels.CurrentlyPlayingSequenceEntry;
    const MiniGameType type = levels.CurrentlyPlayingMiniGameType;
    LevelProgressionSequenceModel& progression = *levels.Find(type);
    const StartGameConfig* startConfig = _configService->GetConfigSingleton<StartGameConfig>();

    result.JustWonMiniGame = type;
    // Taken before the index advances, so the result names the level just won and not the next
    // one.
    result.JustWonLevelIndex = progression.CurrentLevelIndex;
    RunStep("difficulty", [&] {
        result.JustWonLevelDifficulty =
            _levelProgressionDataProvider->GetMinigameSequenceLevel(type, progression.CurrentLevelIndex).Difficulty;
    });

    // Counters saturate like amounts: a save at the top of the range must not wrap negative.
    levels.TotalLevelsWon = ResourceAmount::Add(levels.TotalLevelsWon, 1);
    // Reads AttemptCount before the last line of this method sets it back to zero.
    if (FirstTryWinRules::IsFirstTryWin(entry.SkipReward, progression.AttemptCount))
        levels.FirstTryWins = ResourceAmount::Add(levels.FirstTryWins, 1);

    // Compares the badge at the won index with the one at the index after it: winning index 9
    // looks up 9 and 10, and a badge going from 0 to 1 counts as unlocked. Starting both at -1
    // makes two lookups that write nothing compare equal, which means no new badge. The early
    // return leaves only this step.
    RunStep("mastery badge", [&] {
        std::int32_t badgeBefore = -1, badgeAfter = -1;
        _masteryDataProvider->GetBadgeAtLevelIndex(type, progression.CurrentLevelIndex, badgeBefore);
        _masteryDataProvider->GetBadgeAtLevelIndex(type, ResourceAmount::Add(progression.CurrentLevelIndex, 1), badgeAfter);
        if (badgeAfter <= badgeBefore) return;
        // Set before the red dot is requested, so a red dot that throws does not lose the unlocked
        // badge from the result.
        result.HasUnlockedMasteryBadge = true;
        if (startConfig && startConfig->ShowPlayerProfile)
            ExecuteIfAllowedNow(AddRedDotCommandExtensions::GetAddRedDotCommand(
                *_commandService, RedDotIds::MasteryBadge(badgeAfter, MiniGameTypeName(type))));
    });

    // Must stay after the difficulty and badge steps, which both read the index of the won level.
    progression.CurrentLevelIndex = ResourceAmount::Add(progression.CurrentLevelIndex, 1);  // saturates, never wraps
    levels.UnlockedSequenceLastLevelWin = false;

    if (!entry.SkipReward) {
        levels.TotalLevelStarsEarned = ResourceAmount::Add(levels.TotalLevelStarsEarned, 1);
        levels.UncollectedMainMenuStars = ResourceAmount::Add(levels.UncollectedMainMenuStars, 1);
        RunStep("rewards", [&] {
            ResourceCollection rewards = _levelProgressionDataProvider->GetLevelRewards(entry.Difficulty);
            // Reported only once granted: a refused grant gave the player nothing.
            if (!rewards.IsEmpty() &&
                ExecuteIfAllowedNow(AddResourcesCommandExtensions::GetAddResourcesCommand(
                    *_commandService, rewards, ResourceChanged::Source::LevelReward, std::optional<std::string>())))
                result.Rewards = rewards;
        });
        // A missing start config counts as enabled here, whereas the red dot above needs the
        // config to be present.
        if (!startConfig || startConfig->IsWinLevelAdRewardEnabled)
            RunStep("ad slot", [&] {
                // Rewards is still empty if the level gave nothing, the grant was refused or the
                // step threw; the slot then gets an empty collection.
                ExecuteIfAllowedNow(CreateAdRewardSlotCommandExtensions::GetCreateAdRewardSlotCommand(
                    *_commandService, AdRewardSlotId::WinScreenIncreaseReward, result.Rewards.value_or(ResourceCollection())));
            });
        // A win counts one unit towards the daily goals when an event runs that has a goal for it.
        const MiniGameType wonGame = entry.LevelData ? entry.LevelData->Minigame() : type;
        RunStep("daily goals", [&] {
            ExecuteIfAllowedNow(ApplyDailyGoalsProgressCommandExtensions::GetApplyDailyGoalsProgressCommand(
                *_commandService, DGEWinLevelGoalConfig(wonGame, false, 1)));
        });
    }

    // Only a start that really took a life gets one back, so a level begun without paying does not
    // earn an extra life.
    if (entry.TookLife)
        RunStep("life", [&] { ExecuteIfAllowedNow(AddMinigameLifeCommandExtensions::GetAddMinigameLifeCommand(*_commandService)); });
    RunStep("end", [&] { ExecuteIfAllowedNow(EndMinigameCommandExtensions::GetEndMinigameCommand(*_commandService)); });
    // Ended whatever the end command did: the won level must not stay playing.
    levels.CurrentlyPlayingSequenceEntry.reset();
    progression.AttemptCount = 0;
}

// Runs the ordinary win command and leaves its own result untouched: the details of the win are
// not copied into it.
void WinPreCommandArchitectureMinigameCommand::ExecuteInternal(const Params&, const Status&, Result&) {
    WinMinigameCommandExtensions::ExecuteWinMinigameCommand(*_commandService);
}

}  // namespace parlor
