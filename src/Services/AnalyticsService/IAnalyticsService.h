#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Game/Core/LevelVariantType.h"
#include "Game/Core/MiniGameType.h"
#include "Game/Minigames/ClosetSort/ShelfElementType.h"
#include "Game/Minigames/ColumnSort/RodType.h"
#include "Game/Modules/PlayOn/MiniGameFailReason.h"
#include "Services/AnalyticsService/AnalyticsParameters.h"
#include "Services/AnalyticsService/LevelClickType.h"
#include "Services/AnalyticsService/LevelContext.h"
#include "Services/AnalyticsService/LevelProgressionEvent.h"
#include "Services/AnalyticsService/RemoteConfigEntryInfo.h"
#include "Services/AnalyticsService/StringPacker.h"
#include "Schemas/GeneratedCode/RedDotShown.h"
#include "Schemas/GeneratedCode/ResourceChanged.h"
#include "Services/GameStateService/GameStateType.h"
#include "Utilities/Guid.h"
#include "Utilities/Vector2Int.h"

namespace parlor {

class AbstractPersonalEventConfig;
class BoosterConfig;
class DGEGoalConfig;
struct DGEActiveGoalData;
class IGeneratedDataSchema;
class IMiniGameLevelData;
class ResourceCollection;
class ResourceConfig;
struct PersonalEventData;
struct VTTimestamp;

// Why a personal event ended: its time was over, or a debug tool ended it.
enum class PersonalEventEndTrigger { Expired = 0, Forced = 1 };
struct ResourceData;

// Where a used booster came from.
enum class BoosterAcquisitionSource { Inventory = 0 };
// How a continue was paid: Free only for a cost of nothing, so a play-on token counts as Purchase.
enum class PlayOnActivationMethod { Free = 0, Purchase = 1 };

// The analytics facade every subsystem reports through. Its operations are listed in slot order;
// those after the first ones that a sink must give (the channels) have bodies here, so a recorder
// in a test gives only the channels.
class IAnalyticsService {
public:
    // The message of a RemoteConfigFailed record whose fields hold no reason.
    static constexpr const char* RemoteConfigFailedNoReason = "unknown";
    // Crash-report title of a record an operation could not make (an unknown goal kind, bucket or
    // event kind, a value out of its record's range): it is left out and the caller goes on.
    static constexpr const char* RecordDroppedTitle = "AnalyticsRecordDropped";

    // The level report a mini-game's own parameters are built for.
    enum class LevelStatus : std::int32_t { Start = 0, Win = 1, Lose = 2, Abandon = 3 };
    enum class ProgressionStatus : std::int32_t { Start = 0, Complete = 1, Fail = 2 };
    enum class ResourceFlow : std::int32_t { Source = 0, Sink = 1 };

    virtual ~IAnalyticsService() = default;

    // False while there are no provider adapters.
    virtual bool IsFirstSession() const { return false; }
    // The levels won or failed since the process started.
    virtual std::int32_t SessionLevelsPlayed() const { return _sessionLevelsPlayed; }
    // The levels won since the process started.
    std::int32_t SessionLevelsCompleted() const { return _sessionLevelsCompleted; }
    // The run's identity: one GUID text, the same for the whole run.
    virtual std::string SessionId() const { return {}; }
    // The level being played, else the one last played until its mini-game state was left, else
    // the default (inactive) context.
    virtual LevelContext CurrentLevelContext() const;

    // The start-up sequence's calls. The defaults suit sinks without sessions or providers
    // (recorders in tests); the analytics service itself overrides them.
    // Creates and initialises the provider adapters; called once, before the session starts.
    virtual bool SetAttributionAuthorization(bool /*isAuthorized*/) { return true; }
    // Sends a pending end of the previous session, then mints and stores a new one.
    virtual void StartSession() {}
    // "app_launch_started" and its AppLaunchStarted record under one event id.
    virtual void TrackAppLaunchStarted() {}

    // The channels. Nothing reaches a provider at the call: each report is queued for the next
    // drain of the main-thread queue.
    // A level start, completion or failure; `value` is the score.
    virtual void TrackProgressionEvent(ProgressionStatus progressionStatus, const std::string& progression01,
                                       const std::string& progression02, const std::string& progression03,
                                       std::int32_t value, const nlohmann::json& fields) = 0;
    // A free-form event: its name, an optional value and a JSON object of fields.
    virtual void TrackCustomEvent(const std::string& eventName, std::optional<float> eventValue,
                                  const nlohmann::json& fields) = 0;
    // A typed record. With `eventIdOverride` the record carries that event id, so that the
    // free-form and the typed form of one occurrence share it; otherwise a new id is drawn.
    virtual void TrackEvent(const IGeneratedDataSchema& eventData, std::optional<Guid> eventIdOverride = std::nullopt) = 0;
    // One paid ad impression.
    virtual void TrackAdImpression(const std::string& adPlatform, const std::string& adSource, const std::string& adFormat,
                                   const std::string& adUnitName, const std::string& currency, double value) = 0;
    // A resource earned or spent; reached only through ResourceChange. A sink may leave it out.
    virtual void TrackResourceEvent(ResourceFlow /*flowType*/, const std::string& /*currency*/, float /*amount*/,
                                    const std::string& /*itemType*/, const std::string& /*itemId*/, const nlohmann::json& /*fields*/) {}

    // "booster:activated" and its BoosterActivated record: the booster, its uses in the level
    // before this one and the stock before paying; inside a level with the level's context.
    virtual void TrackBoosterActivated(const BoosterConfig& boosterConfig, std::int32_t usageCountBefore,
                                       std::int32_t remainingInventory, BoosterAcquisitionSource acquisitionSource);
    // "booster:purchased" and its BoosterPurchased record: a booster pack bought, the first cost
    // of its price as paid and the booster's stock after the purchase.
    virtual void TrackBoosterPurchased(const BoosterConfig& boosterConfig, const ResourceData& costPaid,
                                       std::int32_t newInventoryCount);
    // The "SettingsChanged" record of a saved profile: the chosen avatar's id (none without one)
    // and whether the name changed.
    virtual void TrackProfileSaved(const ResourceConfig* avatar, bool nameChanged);
    // The "RedDotShown" record of a red dot a screen showed: which screen, which kind of dot and
    // what it stands for.
    virtual void TrackRedDotShown(const std::string& screenId, RedDotShown::Category category, const std::string& detail);

    // The level reports of the game frame. LevelStart opens the level's context and its
    // progression report ("Level_" + the global number) with the LevelStarted record; the board
    // games' moves and taps are only kept in memory and packed into the end report.
    virtual void LevelStart(MiniGameType gameplay, const IMiniGameLevelData& levelData, const ResourceCollection& inventoryData,
                            const std::optional<AnalyticsParameters>& additionalParams);
    // The layout variant a level was set up with: the next start uses it when it is that level's
    // and that attempt's, and forgets it either way.
    virtual void ReportLevelVariantApplied(LevelVariantType variantType, std::string mapPairs, const Guid& levelId,
                                           std::int32_t attemptNumber);
    // The LevelEnded record of a win, a loss (with its reason) or an abandon; it may run several
    // times in one attempt, and the next end report carries the latest one's event id.
    virtual void FireLevelEnded(LevelStatus outcome, std::optional<MiniGameFailReason> failReason);
    // The end of the level's progression report, with its packed telemetry. A completion or a
    // failure counts one level played this session (SessionLevelsPlayed); an abandon does not.
    // A failure and an abandon report the life they cost.
    virtual void LevelComplete(const std::optional<AnalyticsParameters>& additionalParams);
    virtual void LevelFail(const std::optional<AnalyticsParameters>& additionalParams);
    virtual void LevelAbandon(const std::optional<AnalyticsParameters>& additionalParams);
    // A mini-game's board moves while a level plays: a cell, a column's (from, to), a swap.
    virtual void LevelMoveDone(Vector2Int clicked);
    virtual void LevelMoveDone(std::int32_t from, std::int32_t to);
    virtual void LevelMoveDone(Vector2Int from, Vector2Int to);
    // A board interaction that is a move of its own (a capture-cat drag's start cell, an arrow's
    // cell): a cell move and a movable, playable tap there.
    virtual void LevelInteractionDone(Vector2Int cell);
    // The board taps while a level plays: the item's position, whether it could move and whether
    // the tap was a real play. A tap on an item is movable, and playable when it could be taken.
    virtual void LevelTableSortItemClick(Vector2Int position, bool isItem, bool isClickable);
    virtual void LevelColumnSortItemClick(std::int32_t position, bool atLeastOneItemMoved, bool isNormalRod,
                                          bool rodIsEmptyOrSolved, LevelClickType clickType);
    // Liquid sort's, read as column sort's: the position is the bottle's index, and only a tap on
    // a bottle that is neither veiled nor frozen can be a real play.
    virtual void LevelLiquidSortItemClick(std::int32_t position, bool atLeastOneItemMoved, columnsort::RodType bottleType,
                                          bool bottleIsEmptyOrSolved, LevelClickType clickType);
    // Closet sort's: the position is (shelf index, cell index). A tap is movable when it puts an
    // item back or moves it, or picks a cell holding an item or a box; it is a real play when it
    // puts an item back, or moves or picks one on an ordinary shelf.
    virtual void LevelClosetSortItemClick(Vector2Int position, closetsort::ShelfElementType elementType, bool shelfIsInteractable,
                                          LevelClickType clickType);
    virtual void LevelTileSortItemClick(Vector2Int position, bool isClickable, bool isItem);
    // One field of the current level's progression report; nothing before the first level.
    virtual void SetLevelProgressionField(const std::string& key, AnalyticsValue value);
    // "DailyProgress:<day>" (day counted from 1) and its DailyProgressTracked record: the levels
    // of the day done out of its total and the player's progress; the value and ratio are the
    // share done, -1 and none for a day without levels.
    virtual void GameDayProgress(std::int32_t currentDayId, std::int32_t dayLevelIndex, std::int32_t totalLevels,
                                 std::int32_t playerProgress);

    // The free-form events "screen_open" and "screen_close" with value 0.
    virtual void TrackScreenOpenEvent(const nlohmann::json& fields) { TrackCustomEvent("screen_open", 0.0f, fields); }
    virtual void TrackScreenCloseEvent(const nlohmann::json& fields) { TrackCustomEvent("screen_close", 0.0f, fields); }
    // The "ScreenTouched" record of one visit's taps; nothing without taps.
    virtual void TrackScreenTouched(const std::string& screenId, const std::string& gameState, float screenW, float screenH,
                                    const std::vector<double>& screenX, const std::vector<double>& screenY,
                                    const std::vector<std::int64_t>& tapTs);
    // "remote_config_setup_failed" (the caller's fields and the event id) and its
    // RemoteConfigFailed record, whose message is the fields' "reason", cut to the record's 256
    // units, or RemoteConfigFailedNoReason without one.
    virtual void TrackFailedRemoteConfigSetup(const nlohmann::json& fields);
    // The "RemoteConfigSucceeded" record: how long it took and the flags applied (none for none).
    virtual void TrackSucceededRemoteConfigSetup(std::int32_t durationMs, const std::vector<RemoteConfigEntryInfo>& configs);

    // "lives:out_of_lives_popup" and its LivesInteracted record: the coins held, whether the free
    // infinite-lives gift was offered, and the last started level's values (empty and zeros
    // before the first level of the run).
    virtual void TrackOutOfLivesPopupEvent(std::int32_t coins, bool isFreeInfiniteGiftAvailable, std::int32_t levelIndex,
                                           MiniGameType miniGame, GameStateType gameState);
    // "lives:claim_infinite_lives_gift" and "lives:claim_tutorial_completion_gift" with their
    // LivesInteracted records: a gift of infinite lives claimed, with the last started level.
    virtual void TrackClaimInfiniteLivesEvent(std::int32_t levelInSequence, MiniGameType miniGameType, GameStateType gameState);
    virtual void TrackClaimTutorialCompletionGiftEvent(std::int32_t levelInSequence, MiniGameType miniGameType,
                                                       GameStateType gameState);
    // "minigame:unlocked" and its MinigameUnlocked record; the progression level is not reported.
    virtual void TrackMinigameUnlocked(MiniGameType unlockedGame, std::int32_t unlockOrdinal, std::int32_t starsRequired,
                                       std::int32_t totalStarsEarned, std::int32_t levelsPlayedTotal,
                                       std::int32_t progressionLevel);
    // "level_result:action_taken": a button of a level-result popup; outcome "win" or "lose",
    // action "home", "nextLevel", "tryAgain" or "newMode", read in any letter case for the
    // LevelResultInteracted record, which an unknown text does not get.
    virtual void TrackLevelResultAction(const std::string& outcome, const std::string& action, std::int32_t levelInSequence,
                                        std::optional<MiniGameType> miniGameType, std::int32_t starsTowardUnlock,
                                        std::int32_t starsNeededForUnlock, bool newGameUnlocked);
    // One change of a resource (a grant is positive, a spend negative) and what was held before:
    // the resource channel and the ResourceChanged record. Nothing gained counts as spent. A
    // source that cannot be written is reported to the crash reporter and the report dropped.
    virtual void ResourceChange(const ResourceData& delta, std::int32_t previousAmount, ResourceChanged::Source source,
                                const std::optional<std::string>& sourceId);
    // The ResourceChanged record of the endless-life gift, its length in seconds as the amount.
    virtual void TrackInfiniteLifeGift(std::int32_t durationSeconds);
    // "play_on:activated" and its PlayOnActivated record: one continue of the level, with the
    // play-on's booster when it has one.
    virtual void TrackPlayOnActivated(const ResourceData& cost, const BoosterConfig* boosterConfig,
                                      std::int32_t useCountInAttempt, PlayOnActivationMethod activationMethod,
                                      MiniGameFailReason failReason);
    // The "PersonalEventStarted" and "PersonalEventEnded" records of a run: the config's id, the
    // run's start and end, and the config's duration or what ended the run. Only daily-goals
    // configs are events of a known kind: any other is reported (RecordDroppedTitle) and sent not.
    virtual void TrackPersonalEventStarted(const AbstractPersonalEventConfig& config, const PersonalEventData& eventData);
    virtual void TrackPersonalEventEnded(const AbstractPersonalEventConfig& config, const PersonalEventData& eventData,
                                         PersonalEventEndTrigger trigger);
    // The snapshot of the daily-goals event's completed goals; nothing without such an event.
    virtual void TrackDailyGoalCompletedGoals();
    // The daily-goals records. They read the goals' configs and targets through the daily-goals
    // provider, so the end of a run is reported before its goals are dropped. A goal whose config
    // is gone is left out of the goal states and their counts (the snapshot counts it); a goal of
    // an unknown kind or bucket drops the record, reported as RecordDroppedTitle.
    virtual void TrackDailyGoalsEventEnded(const PersonalEventData& eventData);
    // The daily-goals tab was shown: the running event's goal states; nothing without such an event.
    virtual void TrackDailyGoalsScreenOpened();
    virtual void TrackDailyGoalServed(const DGEGoalConfig& config, std::int32_t slotNumber, const Guid& eventConfigId,
                                      const VTTimestamp& eventStartTime);
    virtual void TrackDailyGoalProgressUpdated(const DGEActiveGoalData& goal, std::int32_t previousProgress,
                                               std::int32_t targetCount, const Guid& eventConfigId,
                                               const VTTimestamp& eventStartTime);
    virtual void TrackDailyGoalCompleted(const DGEActiveGoalData& goal, const Guid& eventConfigId,
                                         const VTTimestamp& eventStartTime);
    // The funnel of a tutorial step sequence, as the records TutorialStarted, TutorialCompleted,
    // TutorialStepStarted and TutorialStepCompleted; step numbers count from 1, and a tutorial
    // has at least one step (a record out of range is reported as RecordDroppedTitle, not sent).
    virtual void TrackTutorialStarted(const std::string& tutorialType, std::int32_t totalSteps);
    virtual void TrackTutorialCompleted(const std::string& tutorialType, std::int32_t totalSteps);
    virtual void TrackTutorialStepStarted(const std::string& tutorialType, const std::string& stepName, std::int32_t stepNumber,
                                          std::int32_t totalSteps);
    virtual void TrackTutorialStepCompleted(const std::string& tutorialType, const std::string& stepName,
                                            std::int32_t stepNumber, std::int32_t totalSteps);

    // Not operations of the facade's own: the state the level reports share.
    struct LevelVariant {
        LevelVariantType VariantType = LevelVariantType::IconSet;
        std::string MapPairs;
        Guid LevelId;
        std::int32_t AttemptNumber = 0;
    };
    const std::optional<LevelVariant>& PendingLevelVariant() const { return _pendingLevelVariant; }
    // Between a level's start and its completion, failure or abandon.
    bool IsPlayingLevel() const { return _isPlayingLevel; }
    // The last level attempt's report and telemetry; none before the first level start.
    const std::optional<LevelProgressionEvent>& LevelProgression() const { return _levelProgression; }
    // The lives on entering the last level attempt once one started in this run, else the lives
    // held now.
    std::int32_t ReportedAttemptLives() const;
    // The level context as custom-event fields; empty while no context is active.
    nlohmann::json LevelContextFields() const;
    // Column sort's command-based variant is reported as column sort.
    static std::string NormalizedGameplayName(MiniGameType gameplay);
    // One touch of the screen while a level plays: its position from the top left, each
    // coordinate of 0..1, and when it happened in Unix milliseconds.
    void RecordScreenTouch(double x, double yFromTop, std::int64_t nowUnixMs);
    // A mini-game state was left: the last level's context goes with it.
    void ResetLevelContext();

protected:
    // The device's UTC clock in Unix milliseconds; the service gives its own, which tests set.
    virtual std::int64_t LevelClockUnixMs() const;
    // A report that cannot be written goes to the crash reporter, never into the game.
    void ReportDroppedReport(const std::string& what, std::exception_ptr failure) const;

private:
    void TrackLivesGiftClaimed(bool isTutorialGift, std::int32_t levelInSequence);
    void RecordItemClick(Vector2Int position, bool isMovable, bool isPlayable);
    void RecordColumnClick(std::int32_t position, bool atLeastOneItemMoved, bool isNormalRod, bool isEmptyOrSolved,
                           LevelClickType clickType);
    enum class LevelEnd { Complete, Fail, Abandon };
    void EndLevel(LevelEnd end, const std::optional<AnalyticsParameters>& additionalParams);
    void ReportLifeConsumed(bool failed);
    // The values of the last level started in this run that the lives and result reports carry.
    struct LastLevelValues {
        std::string gameplayId, levelId;
        std::int32_t ordinal = 0, attempt = 0;
    };
    LastLevelValues LastStartedLevelValues() const;
    // The LevelStarted record's variant: the pending one when it is this level's and attempt's,
    // else the colour reshuffle applied to it.
    std::optional<LevelVariant> ResolveLevelVariant(const Guid& levelId, std::int32_t attempt);

    std::int32_t _sessionLevelsPlayed = 0;
    std::int32_t _sessionLevelsCompleted = 0;
    bool _isPlayingLevel = false;
    LevelContext _currentLevel;
    LevelContext _lastLevelContext;
    std::optional<std::int32_t> _attemptEnteringLives;
    std::optional<Guid> _levelEndedEventId;
    std::optional<LevelProgressionEvent> _levelProgression;
    std::optional<LevelVariant> _pendingLevelVariant;
    StringPacker _stringPacker;
};

}  // namespace parlor
