#include "Services/AnalyticsService/IAnalyticsService.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "Game/Core/IMiniGameLevelData.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Game/Modules/DailyGoalsEvent/DGECompleteGoalsGoalConfig.h"
#include "Game/Modules/DailyGoalsEvent/DGEDataProvider.h"
#include "Game/Modules/DailyGoalsEvent/DGEEventConfig.h"
#include "Game/Modules/DailyGoalsEvent/DGEGoalConfig.h"
#include "Game/Modules/DailyGoalsEvent/DGEWinLevelGoalConfig.h"
#include "Game/Modules/Inventory/ResourceCollection.h"
#include "Game/Modules/Inventory/ResourceCategoryConfigConstants.h"
#include "Game/Modules/Inventory/ResourceData.h"
#include "Game/Modules/Inventory/ResourceConfig.h"
#include "Game/Modules/PersonalEvents/AbstractPersonalEventConfig.h"
#include "Game/Modules/PersonalEvents/PersonalEventData.h"
#include "Schemas/GeneratedCode/DailyGoalCompleted.h"
#include "Schemas/GeneratedCode/DailyGoalProgressUpdated.h"
#include "Schemas/GeneratedCode/DailyGoalServed.h"
#include "Schemas/GeneratedCode/DailyGoalsEventEnded.h"
#include "Schemas/GeneratedCode/DailyGoalsScreenOpened.h"
#include "Schemas/GeneratedCode/DailyGoalsSessionSnapshot.h"
#include "Schemas/GeneratedCode/DailyProgressTracked.h"
#include "Schemas/GeneratedCode/PersonalEventEnded.h"
#include "Schemas/GeneratedCode/PersonalEventStarted.h"
#include "Schemas/GeneratedCode/RemoteConfigFailed.h"
#include "Schemas/GeneratedCode/RemoteConfigSucceeded.h"
#include "Schemas/GeneratedCode/ScreenTouched.h"
#include "Schemas/GeneratedCode/SettingsChanged.h"
#include "Schemas/GeneratedCode/TutorialCompleted.h"
#include "Schemas/GeneratedCode/TutorialStarted.h"
#include "Schemas/GeneratedCode/TutorialStepCompleted.h"
#include "Schemas/GeneratedCode/TutorialStepStarted.h"
#include "Services/CrashlyticsService/ICrashlyticsService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Utilities/Logging/ELog.h"
#include "engine/core/Engine.h"

namespace parlor {

namespace {
const char* SourceName(ResourceChanged::Source source) {
    switch (source) {
        case ResourceChanged::Source::AdReward: return "AdReward";
        case ResourceChanged::Source::BoosterPurchase: return "BoosterPurchase";
        case ResourceChanged::Source::BoosterUsed: return "BoosterUsed";
        case ResourceChanged::Source::Cheat: return "Cheat";
        case ResourceChanged::Source::DailyGoalReward: return "DailyGoalReward";
        case ResourceChanged::Source::IapPurchase: return "IapPurchase";
        case ResourceChanged::Source::InfiniteLifeGift: return "InfiniteLifeGift";
        case ResourceChanged::Source::LevelReward: return "LevelReward";
        case ResourceChanged::Source::LivesRefill: return "LivesRefill";
        case ResourceChanged::Source::NewPlayerGrant: return "NewPlayerGrant";
        case ResourceChanged::Source::PlayOn: return "PlayOn";
        case ResourceChanged::Source::StarGallery: return "StarGallery";
    }
    return "Unknown";
}

void RequireKnownEventKind(const AbstractPersonalEventConfig& config) {
    if (!dynamic_cast<const DGEEventConfig*>(&config))
        throw std::out_of_range("config: " + config.ToString() + ": Unknown personal event config type");
}

// A record that cannot be made is reported and left out: the command that asked for it goes on.
void ReportDroppedRecord(const char* record, const std::exception& error) {
    const std::string message = std::string("[Analytics] ") + record + " not reported: " + error.what();
    if (auto* crashlytics = ServiceLocator::Global().TryGet<ICrashlyticsService>())
        crashlytics->LogError(IAnalyticsService::RecordDroppedTitle, message);
    else
        ELog::LogError(std::string(IAnalyticsService::RecordDroppedTitle) + ": " + message);
}

// Builds and reports one record; a build that throws costs only that record.
template <class Build>
void TrackGuarded(IAnalyticsService& analytics, const char* record, Build&& build) {
    std::optional<decltype(build())> made;
    try {
        made.emplace(build());
        // Checked here, so that a bad record is reported once rather than by every adapter.
        (void)made->ToJson();
    } catch (const std::exception& error) {
        ReportDroppedRecord(record, error);
        return;
    }
    analytics.TrackEvent(*made);
}

// The daily-goals provider: the goal records need the goals' configs and targets.
const DGEDataProvider& DailyGoals() {
    const DGEDataProvider* provider = ServiceLocator::Global().TryGet<DGEDataProvider>();
    if (!provider) throw std::logic_error("The daily-goals records need the daily-goals provider");
    return *provider;
}

// A back-end time as a record's time stamp (UTC).
schemas::TimeStamp Stamp(const VTTimestamp& time) {
    return schemas::TimeStamp(schemas::TimeStamp::UtcTime(schemas::TimeStamp::Ticks(time.TicksSinceEpochTime)));
}

// The record's buckets share the goal configs' numbers; any other number is no bucket.
template <class TBucket>
TBucket RecordBucket(DGEBucketType bucket) {
    const auto value = static_cast<std::int32_t>(bucket);
    if (value < static_cast<std::int32_t>(DGEBucketType::Breadth) || value > static_cast<std::int32_t>(DGEBucketType::Unique))
        throw std::out_of_range("bucketType: " + std::to_string(value));
    return static_cast<TBucket>(value);
}

// The goal fields every goal record carries. A goal part of neither known kind is no goal type.
template <class TRecord>
TRecord GoalRecord(const DGEGoalConfig& config, const Guid& eventConfigId, const VTTimestamp& eventStartTime) {
    TRecord record;
    record.GoalConfigId = config.Id();
    record.BucketValue = RecordBucket<typename TRecord::Bucket>(config.BucketType);
    const auto* win = dynamic_cast<const DGEWinLevelGoalConfig*>(config.Goal.get());
    if (!win && !dynamic_cast<const DGECompleteGoalsGoalConfig*>(config.Goal.get()))
        throw std::out_of_range("goalConfig: " + std::string(config.Goal ? config.Goal->KindName() : "no goal"));
    record.GoalTypeValue = win ? TRecord::GoalType::WinLevel : TRecord::GoalType::CompleteGoals;
    if (win && !win->AnyMinigame) record.MinigameType = win->MinigameType;
    record.EventConfigId = eventConfigId;
    record.EventStartTime = Stamp(eventStartTime);
    return record;
}
// The event and the state of each sorted goal, as the records that list the goals carry them; a
// goal whose config is gone is left out, of the counts too.
template <class TRecord>
TRecord GoalStatesRecord(const DGEDataProvider& goals, const PersonalEventData& eventData) {
    TRecord record;
    record.EventConfigId = eventData.EventConfig.Id();
    record.EventStartTime = Stamp(eventData.StartTime);
    std::vector<typename TRecord::GoalState> states;
    for (const DGEActiveGoalData& goal : goals.GetSortedGoals()) {
        const DGEGoalConfig* config = goals.TryGetGoalConfig(goal);
        if (!config) continue;
        states.emplace_back(goals.GetGoalTarget(*config),
                            goal.IsComplete() ? TRecord::State::Complete : TRecord::State::Incomplete, goal.Progress,
                            config->Id(), RecordBucket<typename TRecord::Bucket>(config->BucketType));
        ++(goal.IsComplete() ? record.CompleteCount : record.IncompleteCount);
    }
    record.TotalCount = static_cast<std::int64_t>(states.size());
    record.GoalStates = std::move(states);
    return record;
}
}  // namespace

void IAnalyticsService::ResourceChange(const ResourceData& delta, std::int32_t previousAmount, ResourceChanged::Source source,
                                       const std::optional<std::string>& sourceId) {
    nlohmann::json fields{{"resource_id", delta.Config.ToStringId()},
                          {"amount", delta.Amount},
                          {"previous_amount", previousAmount},
                          {"flow", delta.Amount < 0 ? "spent" : "earned"},
                          {"source", SourceName(source)}};
    if (sourceId) fields["source_id"] = *sourceId;
    TrackCustomEvent("resource_changed", std::nullopt, fields);
}

void IAnalyticsService::TrackMinigameUnlocked(MiniGameType unlockedGame, std::int32_t unlockOrdinal, std::int32_t starsRequired,
                                              std::int32_t totalStarsEarned, std::int32_t levelsPlayedTotal,
                                              std::int32_t progressionLevel) {
    TrackCustomEvent("minigame_unlocked", std::nullopt,
                     {{"unlocked_game", std::string(MiniGameTypeName(unlockedGame))},
                      {"unlock_ordinal", unlockOrdinal},
                      {"stars_required", starsRequired},
                      {"total_stars_earned", totalStarsEarned},
                      {"levels_played_total", levelsPlayedTotal},
                      {"progression_level", progressionLevel}});
}

void IAnalyticsService::TrackLevelResultAction(const std::string& outcome, const std::string& action, std::int32_t levelInSequence,
                                               std::optional<MiniGameType> miniGameType, std::int32_t starsTowardUnlock,
                                               std::int32_t starsNeededForUnlock, bool newGameUnlocked) {
    TrackCustomEvent("level_result:action_taken", std::nullopt,
                     {{"outcome", outcome},
                      {"action", action},
                      {"level_in_sequence", levelInSequence},
                      {"mini_game_type", miniGameType ? nlohmann::json(std::string(MiniGameTypeName(*miniGameType))) : nlohmann::json()},
                      {"stars_toward_unlock", starsTowardUnlock},
                      {"stars_needed_for_unlock", starsNeededForUnlock},
                      {"new_game_unlocked", newGameUnlocked}});
}

namespace {

nlohmann::json LivesGiftFields(std::int32_t levelInSequence, MiniGameType miniGameType, GameStateType gameState) {
    return {{"level_in_sequence", levelInSequence},
            {"mini_game_type", std::string(MiniGameTypeName(miniGameType))},
            {"game_state", std::string(EnumName(gameState))}};
}

}  // namespace

void IAnalyticsService::TrackClaimInfiniteLivesEvent(std::int32_t levelInSequence, MiniGameType miniGameType, GameStateType gameState) {
    TrackCustomEvent("lives:claim_infinite_lives_gift", std::nullopt, LivesGiftFields(levelInSequence, miniGameType, gameState));
}

void IAnalyticsService::TrackClaimTutorialCompletionGiftEvent(std::int32_t levelInSequence, MiniGameType miniGameType,
                                                              GameStateType gameState) {
    TrackCustomEvent("lives:claim_tutorial_completion_gift", std::nullopt, LivesGiftFields(levelInSequence, miniGameType, gameState));
}

void IAnalyticsService::TrackInfiniteLifeGift(std::int32_t durationSeconds) {
    TrackCustomEvent("infinite_life_gift", std::nullopt,
                     {{"resource_id", ResourceCategoryConfigConstants::MinigameEndlessLife.ToString()},
                      {"resource_label", "InfiniteLifeGift"},
                      {"amount", durationSeconds},
                      {"flow", "earned"},
                      {"source", SourceName(ResourceChanged::Source::InfiniteLifeGift)}});
}

void IAnalyticsService::LevelColumnSortItemClick(std::int32_t position, bool atLeastOneItemMoved, bool isNormalRod,
                                                 bool rodIsEmptyOrSolved, LevelClickType clickType) {
    bool isMovable = true, isPlayable = true;
    switch (clickType) {
        case LevelClickType::Selection:
            isMovable = !rodIsEmptyOrSolved;
            isPlayable = isMovable && isNormalRod;
            break;
        case LevelClickType::Deselection: break;
        case LevelClickType::Move:
            isMovable = atLeastOneItemMoved || !rodIsEmptyOrSolved;
            isPlayable = atLeastOneItemMoved;
            break;
    }
    TrackCustomEvent("level_item_click", std::nullopt,
                     {{"position", position}, {"is_movable", isMovable}, {"is_playable", isPlayable}});
}

void IAnalyticsService::LevelLiquidSortItemClick(std::int32_t position, bool atLeastOneItemMoved, columnsort::RodType bottleType,
                                                 bool bottleIsEmptyOrSolved, LevelClickType clickType) {
    LevelColumnSortItemClick(position, atLeastOneItemMoved, bottleType == columnsort::RodType::Normal, bottleIsEmptyOrSolved, clickType);
}

void IAnalyticsService::LevelMoveDone(std::int32_t from, std::int32_t to) {
    TrackCustomEvent("level_move_done", std::nullopt, {{"from", from}, {"to", to}});
}

void IAnalyticsService::LevelClosetSortItemClick(Vector2Int position, closetsort::ShelfElementType elementType,
                                                 bool shelfIsInteractable, LevelClickType clickType) {
    const bool holdsItem =
        elementType == closetsort::ShelfElementType::Item || elementType == closetsort::ShelfElementType::HiddenItem;
    bool isMovable = true, isPlayable = true;
    switch (clickType) {
        case LevelClickType::Selection:
            isMovable = holdsItem;
            isPlayable = holdsItem && shelfIsInteractable;
            break;
        case LevelClickType::Deselection: break;
        case LevelClickType::Move: isPlayable = shelfIsInteractable; break;
    }
    TrackCustomEvent("level_item_click", std::nullopt,
                     {{"position", {position.x, position.y}}, {"is_movable", isMovable}, {"is_playable", isPlayable}});
}

void IAnalyticsService::TrackTrayItemClick(Vector2Int position, bool isMovable, bool isPlayable) {
    if (!_isPlayingLevel) return;
    TrackCustomEvent("level_item_click", std::nullopt,
                     {{"position", {position.x, position.y}}, {"is_movable", isMovable}, {"is_playable", isPlayable}});
}

void IAnalyticsService::LevelTableSortItemClick(Vector2Int position, bool isItem, bool isClickable) {
    TrackTrayItemClick(position, isItem, isItem && isClickable);
}

void IAnalyticsService::LevelTileSortItemClick(Vector2Int position, bool isClickable, bool isItem) {
    TrackTrayItemClick(position, isItem, isClickable && isItem);
}

void IAnalyticsService::LevelInteractionDone(Vector2Int cell) {
    if (!_isPlayingLevel) return;
    LevelMoveDone(cell);
    TrackTrayItemClick(cell, true, true);
}

void IAnalyticsService::ReportLevelVariantApplied(std::string variantType, std::string mapPairs, const Guid& levelId,
                                                  std::int32_t attemptNumber) {
    _pendingLevelVariant = LevelVariant{std::move(variantType), std::move(mapPairs), levelId, attemptNumber};
}

void IAnalyticsService::LevelMoveDone(Vector2Int from, Vector2Int to) {
    TrackCustomEvent("level_move_done", std::nullopt, {{"from", {from.x, from.y}}, {"to", {to.x, to.y}}});
}

void IAnalyticsService::TrackBoosterActivated(const BoosterConfig& boosterConfig, std::int32_t usageCountBefore,
                                              std::int32_t remainingInventory, BoosterAcquisitionSource) {
    TrackCustomEvent("booster_activated", std::nullopt,
                     {{"booster_id", boosterConfig.ToStringId()},
                      {"booster_name", boosterConfig.Name()},
                      {"usage_count_before", usageCountBefore},
                      {"remaining_inventory", remainingInventory},
                      {"acquisition_source", "Inventory"}});
}

void IAnalyticsService::TrackBoosterPurchased(const BoosterConfig& boosterConfig, const ResourceData& costPaid,
                                              std::int32_t newInventoryCount) {
    TrackCustomEvent("booster:purchased", static_cast<float>(costPaid.Amount),
                     {{"booster_id", boosterConfig.ToStringId()},
                      {"booster_name", boosterConfig.Name()},
                      {"cost_amount", costPaid.Amount},
                      {"cost_resource_id", costPaid.Config.ToStringId()},
                      {"new_inventory_count", newInventoryCount},
                      {"source", "purchase"}});
}

void IAnalyticsService::TrackPlayOnActivated(const ResourceData& cost, const BoosterConfig& boosterConfig,
                                             std::int32_t useCountInAttempt, PlayOnActivationMethod activationMethod,
                                             MiniGameFailReason failReason) {
    TrackCustomEvent("play_on:activated", std::nullopt,
                     {{"use_count_in_attempt", useCountInAttempt},
                      {"cost_resource", cost.Config.ToStringId()},
                      {"cost_amount", cost.Amount},
                      {"activation_method", activationMethod == PlayOnActivationMethod::Free ? "Free" : "Purchase"},
                      {"fail_reason", std::string(MiniGameFailReasonName(failReason))},
                      {"booster_id", boosterConfig.ToStringId()}});
}

void IAnalyticsService::TrackTutorialStarted(const std::string& tutorialType, std::int32_t totalSteps) {
    TrackGuarded(*this, "TutorialStarted", [&] { return TutorialStarted(tutorialType, totalSteps); });
}

void IAnalyticsService::TrackTutorialStepStarted(const std::string& tutorialType, const std::string& stepName,
                                                 std::int32_t stepNumber, std::int32_t totalSteps) {
    TrackGuarded(*this, "TutorialStepStarted",
                 [&] { return TutorialStepStarted(tutorialType, totalSteps, stepNumber, stepName); });
}

void IAnalyticsService::TrackTutorialStepCompleted(const std::string& tutorialType, const std::string& stepName,
                                                   std::int32_t stepNumber, std::int32_t totalSteps) {
    TrackGuarded(*this, "TutorialStepCompleted",
                 [&] { return TutorialStepCompleted(tutorialType, totalSteps, stepNumber, stepName); });
}

void IAnalyticsService::TrackTutorialCompleted(const std::string& tutorialType, std::int32_t totalSteps) {
    TrackGuarded(*this, "TutorialCompleted", [&] { return TutorialCompleted(tutorialType, totalSteps); });
}

void IAnalyticsService::TrackPersonalEventStarted(const AbstractPersonalEventConfig& config,
                                                  const PersonalEventData& eventData) {
    TrackGuarded(*this, "PersonalEventStarted", [&] {
        RequireKnownEventKind(config);
        return PersonalEventStarted(Stamp(eventData.StartTime), PersonalEventStarted::EventType::DailyGoalsEvent, config.Id(),
                                    Stamp(eventData.EndTime), config.DurationSeconds);
    });
}

void IAnalyticsService::TrackPersonalEventEnded(const AbstractPersonalEventConfig& config,
                                                const PersonalEventData& eventData, PersonalEventEndTrigger trigger) {
    TrackGuarded(*this, "PersonalEventEnded", [&] {
        RequireKnownEventKind(config);
        return PersonalEventEnded(trigger == PersonalEventEndTrigger::Forced ? PersonalEventEnded::Trigger::Forced
                                                                             : PersonalEventEnded::Trigger::Expired,
                                  Stamp(eventData.StartTime), PersonalEventEnded::EventType::DailyGoalsEvent, config.Id(),
                                  Stamp(eventData.EndTime));
    });
}

void IAnalyticsService::TrackDailyGoalsEventEnded(const PersonalEventData& eventData) {
    TrackGuarded(*this, "DailyGoalsEventEnded", [&] {
        auto record = GoalStatesRecord<DailyGoalsEventEnded>(DailyGoals(), eventData);
        record.AllGoalsCompleted = record.TotalCount > 0 && record.IncompleteCount == 0;
        return record;
    });
}

void IAnalyticsService::TrackDailyGoalsScreenOpened() {
    const DGEDataProvider* goals = ServiceLocator::Global().TryGet<DGEDataProvider>();
    std::optional<PersonalEventData> event;
    if (!goals || !goals->IsParticipating(event)) return;
    TrackGuarded(*this, "DailyGoalsScreenOpened", [&] { return GoalStatesRecord<DailyGoalsScreenOpened>(*goals, *event); });
}

void IAnalyticsService::TrackDailyGoalCompletedGoals() {
    const DGEDataProvider* goals = ServiceLocator::Global().TryGet<DGEDataProvider>();
    std::optional<PersonalEventData> event;
    if (!goals || !goals->IsParticipating(event)) return;
    TrackGuarded(*this, "DailyGoalsSessionSnapshot", [&] {
        DailyGoalsSessionSnapshot record;
        record.EventConfigId = event->EventConfig.Id();
        record.EventStartTime = Stamp(event->StartTime);
        // Every goal counts here, a goal whose config is gone too.
        for (const DGEActiveGoalData& goal : goals->GetGoals()) ++(goal.IsComplete() ? record.CompleteCount : record.IncompleteCount);
        record.TotalCount = record.CompleteCount + record.IncompleteCount;
        record.AllGoalsCompleted = record.TotalCount > 0 && record.IncompleteCount == 0;
        return record;
    });
}

void IAnalyticsService::TrackDailyGoalServed(const DGEGoalConfig& config, std::int32_t slotNumber,
                                             const Guid& eventConfigId, const VTTimestamp& eventStartTime) {
    TrackGuarded(*this, "DailyGoalServed", [&] {
        auto record = GoalRecord<DailyGoalServed>(config, eventConfigId, eventStartTime);
        record.SlotNumber = slotNumber;
        record.TargetCount = DailyGoals().GetGoalTarget(config);
        return record;
    });
}

void IAnalyticsService::TrackDailyGoalProgressUpdated(const DGEActiveGoalData& goal, std::int32_t previousProgress,
                                                      std::int32_t targetCount, const Guid& eventConfigId,
                                                      const VTTimestamp& eventStartTime) {
    TrackGuarded(*this, "DailyGoalProgressUpdated", [&] {
        auto record = GoalRecord<DailyGoalProgressUpdated>(DailyGoals().GetGoalConfig(goal), eventConfigId, eventStartTime);
        record.PreviousProgress = previousProgress;
        record.NewProgress = goal.Progress;
        record.TargetCount = targetCount;
        return record;
    });
}

void IAnalyticsService::TrackDailyGoalCompleted(const DGEActiveGoalData& goal, const Guid& eventConfigId,
                                                const VTTimestamp& eventStartTime) {
    TrackGuarded(*this, "DailyGoalCompleted", [&] {
        const DGEGoalConfig& config = DailyGoals().GetGoalConfig(goal);
        auto record = GoalRecord<DailyGoalCompleted>(config, eventConfigId, eventStartTime);
        record.IsCompletionGoal = dynamic_cast<const DGECompleteGoalsGoalConfig*>(config.Goal.get()) != nullptr;
        record.RewardResourceId = config.Reward.Config.Uuid();
        record.RewardAmount = config.Reward.Amount;
        return record;
    });
}

void IAnalyticsService::TrackProfileSaved(const ResourceConfig* avatar, bool nameChanged) {
    SettingsChanged record;
    if (avatar) record.AvatarId = avatar->ToStringId();
    record.Enabled = false;
    record.EntityTypeValue = SettingsChanged::EntityType::PlayerProfile;
    record.NameChanged = nameChanged;
    record.SettingId = "player_profile";
    TrackEvent(record);
}

namespace {
nlohmann::json ParametersJson(const std::optional<AnalyticsParameters>& parameters) {
    nlohmann::json fields = nlohmann::json::object();
    if (!parameters) return fields;
    for (const auto& [key, value] : *parameters)
        std::visit([&fields, &key](const auto& v) { fields[key] = v; }, value);
    return fields;
}
}  // namespace

nlohmann::json IAnalyticsService::LevelEndFields(const std::optional<AnalyticsParameters>& additionalParams) const {
    nlohmann::json fields = ParametersJson(additionalParams);
    for (const auto& [key, value] : _levelProgressionFields)
        std::visit([&fields, &key](const auto& v) { fields[key] = v; }, value);
    return fields;
}

void IAnalyticsService::SetLevelProgressionField(const std::string& key, AnalyticsValue value) {
    _levelProgressionFields[key] = std::move(value);
}

void IAnalyticsService::LevelStart(MiniGameType minigame, const IMiniGameLevelData& levelData,
                                   const ResourceCollection& resources,
                                   const std::optional<AnalyticsParameters>& additionalParams) {
    _isPlayingLevel = true;
    nlohmann::json held = nlohmann::json::object();
    for (const ResourceData& resource : resources) held[resource.Config.ToStringId()] = resource.Amount;
    // The extended column sort's levels are reported as column sort's.
    const MiniGameType gameplay = minigame == MiniGameType::ColumnSortExt ? MiniGameType::ColumnSort : minigame;
    nlohmann::json fields{{"minigame", MiniGameTypeName(gameplay)},
                          {"level_id", levelData.LevelGuid().ToString('D')},
                          {"resources", std::move(held)},
                          {"parameters", ParametersJson(additionalParams)}};
    // A variant belongs to the start of the level it was made for; a stale one is dropped.
    if (_pendingLevelVariant && _pendingLevelVariant->LevelId == levelData.LevelGuid()) {
        fields["variant_type"] = _pendingLevelVariant->VariantType;
        fields["variant"] = _pendingLevelVariant->MapPairs;
        fields["variant_attempt"] = _pendingLevelVariant->AttemptNumber;
    }
    _pendingLevelVariant.reset();
    _levelProgressionFields.clear();
    TrackCustomEvent("level_start", std::nullopt, fields);
}

void IAnalyticsService::FireLevelEnded(bool isWin, std::optional<MiniGameFailReason> failReason) {
    nlohmann::json fields{{"outcome", isWin ? "win" : "lose"}};
    if (!isWin && failReason) fields["fail_reason"] = MiniGameFailReasonName(*failReason);
    TrackCustomEvent("level_end", std::nullopt, fields);
}

void IAnalyticsService::LevelComplete(const std::optional<AnalyticsParameters>& additionalParams) {
    CountLevelPlayed();
    _isPlayingLevel = false;
    TrackCustomEvent("level_complete", std::nullopt, LevelEndFields(additionalParams));
}

void IAnalyticsService::LevelFail(const std::optional<AnalyticsParameters>& additionalParams) {
    CountLevelPlayed();
    _isPlayingLevel = false;
    TrackCustomEvent("level_fail", std::nullopt, LevelEndFields(additionalParams));
}

void IAnalyticsService::FireLevelAbandoned() { TrackCustomEvent("level_end", std::nullopt, nlohmann::json{{"outcome", "abandon"}}); }

void IAnalyticsService::LevelAbandon(const std::optional<AnalyticsParameters>& additionalParams) {
    _isPlayingLevel = false;
    TrackCustomEvent("level_abandon", std::nullopt, LevelEndFields(additionalParams));
}

void IAnalyticsService::TrackOutOfLivesPopupEvent(std::int32_t coins, bool isFreeInfiniteGiftAvailable, std::int32_t levelIndex,
                                                  MiniGameType miniGame, GameStateType gameState) {
    TrackCustomEvent("out_of_lives_popup", std::nullopt,
                     nlohmann::json{{"coins", coins},
                                    {"is_free_infinite_gift_available", isFreeInfiniteGiftAvailable},
                                    {"level_index", levelIndex},
                                    {"mini_game", std::string(MiniGameTypeName(miniGame))},
                                    {"game_state", std::string(EnumName(gameState))}});
}

void IAnalyticsService::TrackRedDotShown(const std::string& screenId, RedDotShown::Category category, const std::string& detail) {
    RedDotShown record;
    record.ScreenId = screenId;
    record.CategoryValue = category;
    record.Detail = detail;
    TrackEvent(record);
}

void IAnalyticsService::GameDayProgress(std::int32_t currentDayId, std::int32_t dayLevelIndex, std::int32_t totalLevels,
                                        std::int32_t playerProgress) {
    const std::int32_t dayId = currentDayId + 1;
    const Guid eventId = Guid::NewGuid();
    std::optional<double> ratio;
    if (totalLevels >= 1) ratio = static_cast<double>(dayLevelIndex) / totalLevels;
    TrackCustomEvent("DailyProgress:" + std::to_string(dayId), ratio ? static_cast<float>(*ratio) : -1.0f,
                     {{"currentDayId", dayId},
                      {"dayLevelIndex", dayLevelIndex},
                      {"totalLevels", totalLevels},
                      {"playerProgress", playerProgress},
                      {"event_id", eventId.ToString('D')}});
    TrackEvent(DailyProgressTracked(totalLevels, ratio, playerProgress, dayLevelIndex, dayId), eventId);
}

void IAnalyticsService::TrackScreenTouched(const std::string& screenId, const std::string& gameState, float screenW,
                                           float screenH, const std::vector<double>& screenX,
                                           const std::vector<double>& screenY, const std::vector<std::int64_t>& tapTs) {
    if (screenX.empty()) return;
    TrackEvent(ScreenTouched(tapTs, engine::Engine::Current().GetTime().UnscaledTime(), screenY, screenX, screenW, screenId,
                             screenH, gameState));
}

namespace {

// The record's message holds 1 to 256 UTF-16 units of UTF-8: a report without a reason says so,
// and a long reason is cut at a character's start, so that the report is never dropped.
std::string RemoteConfigFailedMessage(std::string reason) {
    constexpr std::size_t MaxUnits = 256;
    if (reason.empty()) return IAnalyticsService::RemoteConfigFailedNoReason;
    // Bytes that are no UTF-8 (from an exception's text) become U+FFFD rather than fail the write.
    reason = nlohmann::json::parse(nlohmann::json(reason).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)).get<std::string>();
    std::size_t units = 0;
    for (std::size_t i = 0; i < reason.size(); ++i) {
        const auto byte = static_cast<unsigned char>(reason[i]);
        if ((byte & 0xC0) == 0x80) continue;
        units += byte >= 0xF0 ? 2 : 1;
        if (units > MaxUnits) {
            reason.resize(i);
            break;
        }
    }
    return reason;
}

}  // namespace

void IAnalyticsService::TrackFailedRemoteConfigSetup(const nlohmann::json& fields) {
    const Guid eventId = Guid::NewGuid();
    nlohmann::json withId = fields.is_object() ? fields : nlohmann::json::object();
    withId["event_id"] = eventId.ToString('D');
    TrackCustomEvent("remote_config_setup_failed", 0.0f, withId);
    const auto reason = withId.find("reason");
    std::string message;
    if (reason != withId.end() && !reason->is_null())
        message = reason->is_string() ? reason->get<std::string>() : reason->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    TrackEvent(RemoteConfigFailed(RemoteConfigFailedMessage(std::move(message)), std::nullopt), eventId);
}

void IAnalyticsService::TrackSucceededRemoteConfigSetup(std::int32_t durationMs, const std::vector<RemoteConfigEntryInfo>& configs) {
    std::optional<std::vector<RemoteConfigSucceeded::Config>> entries;
    if (!configs.empty()) {
        entries.emplace();
        for (const RemoteConfigEntryInfo& entry : configs)
            entries->emplace_back(entry.Name, entry.ChangeReasonVariant, entry.ChangeReasonType, entry.ChangeReasonName);
    }
    TrackEvent(RemoteConfigSucceeded(durationMs, std::move(entries)));
}

}  // namespace parlor
