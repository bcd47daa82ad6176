/*
 * Turns game happenings into analytics reports and keeps the state of the level being played. The
 * tracking methods build custom fields, a typed record or both and pass them to the channel
 * methods of the implementing class; where both go out, they share one event id. LevelStart fills
 * the progression and the level context, and the move, click and touch methods append to the
 * histories. FireLevelEnded then sends the typed end and leaves its id for EndLevel, which
 * LevelComplete, LevelFail and LevelAbandon call to pack the histories and send the progression's
 * end, so FireLevelEnded has to come first.
 */
#include "Services/AnalyticsService/IAnalyticsService.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <climits>
#include <cstdlib>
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
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Game/Modules/Lives/LivesDataProvider.h"
#include "Game/Modules/Main/BootGameState.h"
#include "Game/Modules/SeedColorVariant/SeedColorVariantDataProvider.h"
#include "Schemas/GeneratedCode/BoosterActivated.h"
#include "Schemas/GeneratedCode/BoosterPurchased.h"
#include "Schemas/GeneratedCode/LevelEnded.h"
#include "Schemas/GeneratedCode/LevelResultInteracted.h"
#include "Schemas/GeneratedCode/LevelStarted.h"
#include "Schemas/GeneratedCode/LivesInteracted.h"
#include "Schemas/GeneratedCode/MinigameUnlocked.h"
#include "Schemas/GeneratedCode/PlayOnActivated.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/CrashlyticsService/ICrashlyticsService.h"
#include "Utilities/ExceptionText.h"
#include "Utilities/Logging/ELog.h"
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
#include "engine/core/SystemClock.h"

namespace parlor {

namespace {
// The records built from such a config name the kind DailyGoalsEvent outright, so another config
// class must be turned away first. The throw ends in TrackGuarded and costs that one record.
void RequireKnownEventKind(const AbstractPersonalEventConfig& config) {
    if (!dynamic_cast<const DGEEventConfig*>(&config))
        throw std::out_of_range("config: " + config.ToString() + ": Unknown personal event config type");
}

// A record that cannot be made is reported and left out: the command that asked for it goes on.
void ReportDroppedRecord(const char* record, const std::exception& error) {
    const std::string message = std::string("[Analytics] ") + record + " not reported: " + error.what();
    // Without a crash reporter the same title and message go to the log, so a dropped record still
    // leaves a trace.
    if (auto* crashlytics = ServiceLocator::Global().TryGet<ICrashlyticsService>())
        crashlytics->LogError(IAnalyticsService::RecordDroppedTitle, message);
    else
        ELog::LogError(std::string(IAnalyticsService::RecordDroppedTitle) + ": " + message);
}

// Builds and reports one record; a build that throws costs only that record.
template <class Build>
void TrackGuarded(IAnalyticsService& analytics, const char* record, Build&& build) {
    // The record is held in an optional because it is built inside the try but has to outlive it.
    // TrackEvent is called after the block, so an exception from the delivery is not mistaken for
    // a failed build.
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
    // A missing provider throws instead of giving null. The callers do this inside a TrackGuarded
    // build, which turns the throw into a reported, dropped record.
    const DGEDataProvider* provider = ServiceLocator::Global().TryGet<DGEDataProvider>();
    if (!provider) throw std::logic_error("The daily-goals records need the daily-goals provider");
    return *provider;
}

// A back-end time as a record's time stamp (UTC).
schemas::TimeStamp Stamp(const VTTimestamp& time) {
    // The tick count is handed over unscaled, so it must already be in the unit of
    // TimeStamp::Ticks.
    return schemas::TimeStamp(schemas::TimeStamp::UtcTime(schemas::TimeStamp::Ticks(time.TicksSinceEpochTime)));
}

// The record's buckets share the goal configs' numbers; any other number is no bucket.
template <class TBucket>
TBucket RecordBucket(DGEBucketType bucket) {
    // A bucket number added outside the span from Breadth to Unique is refused until these bounds
    // move with it. The throw costs the whole record, because both record templates that call this
    // run inside TrackGuarded.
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
    // The goal part may be null: both casts then give null, and the throw names it "no goal".
    const auto* win = dynamic_cast<const DGEWinLevelGoalConfig*>(config.Goal.get());
    if (!win && !dynamic_cast<const DGECompleteGoalsGoalConfig*>(config.Goal.get()))
        throw std::out_of_range("goalConfig: " + std::string(config.Goal ? config.Goal->KindName() : "no goal"));
    record.GoalTypeValue = win ? TRecord::GoalType::WinLevel : TRecord::GoalType::CompleteGoals;
    // For a goal that accepts any mini-game, and for one of the complete-goals kind, the field is
    // left as the record's constructor set it.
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
        // The conditional picks the counter that is raised, so a goal adds to exactly one of the
        // two.
        ++(goal.IsComplete() ? record.CompleteCount : record.IncompleteCount);
    }
    // The total counts the listed states. Of three goals, one without a config, one complete and
    // one not, it is 2, and the counters above hold 1 each.
    record.TotalCount = static_cast<std::int64_t>(states.size());
    record.GoalStates = std::move(states);
    return record;
}
}  // namespace

void IAnalyticsService::TrackTutorialStarted(const std::string& tutorialType, std::int32_t totalSteps) {
    // The lambda captures by reference, which holds because TrackGuarded runs it before this
    // method returns.
    TrackGuarded(*this, "TutorialStarted", [&] { return TutorialStarted(tutorialType, totalSteps); });
}

void IAnalyticsService::TrackTutorialStepStarted(const std::string& tutorialType, const std::string& stepName,
                                                 std::int32_t stepNumber, std::int32_t totalSteps) {
    // The record takes totalSteps before stepNumber, the reverse of this method's parameters. Both
    // are 32-bit integers, so a swap would compile unnoticed.
    TrackGuarded(*this, "TutorialStepStarted",
                 [&] { return TutorialStepStarted(tutorialType, totalSteps, stepNumber, stepName); });
}

void IAnalyticsService::TrackTutorialStepCompleted(const std::string& tutorialType, const std::string& stepName,
                                                   std::int32_t stepNumber, std::int32_t totalSteps) {
    // The step number and the total change places here as well, as in TrackTutorialStepStarted.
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
        // A trigger other than Forced is reported as Expired, so a new kind of trigger needs its
        // own case here.
        return PersonalEventEnded(trigger == PersonalEventEndTrigger::Forced ? PersonalEventEnded::Trigger::Forced
                                                                             : PersonalEventEnded::Trigger::Expired,
                                  Stamp(eventData.StartTime), PersonalEventEnded::EventType::DailyGoalsEvent, config.Id(),
                                  Stamp(eventData.EndTime));
    });
}

void IAnalyticsService::TrackDailyGoalsEventEnded(const PersonalEventData& eventData) {
    TrackGuarded(*this, "DailyGoalsEventEnded", [&] {
        // DailyGoals() is called inside the build, so a missing provider is reported as a dropped
        // record. The screen and snapshot reports below return silently in that case.
        auto record = GoalStatesRecord<DailyGoalsEventEnded>(DailyGoals(), eventData);
        // An event without a listed goal is not a completed one: both counts are then 0, and the
        // first test keeps the flag false.
        record.AllGoalsCompleted = record.TotalCount > 0 && record.IncompleteCount == 0;
        return record;
    });
}

void IAnalyticsService::TrackDailyGoalsScreenOpened() {
    const DGEDataProvider* goals = ServiceLocator::Global().TryGet<DGEDataProvider>();
    std::optional<PersonalEventData> event;
    // Outside an event, or without the provider, nothing is sent or logged. The build dereferences
    // event without a test, so it relies on IsParticipating filling it whenever it returns true.
    if (!goals || !goals->IsParticipating(event)) return;
    TrackGuarded(*this, "DailyGoalsScreenOpened", [&] { return GoalStatesRecord<DailyGoalsScreenOpened>(*goals, *event); });
}

void IAnalyticsService::TrackDailyGoalCompletedGoals() {
    const DGEDataProvider* goals = ServiceLocator::Global().TryGet<DGEDataProvider>();
    std::optional<PersonalEventData> event;
    if (!goals || !goals->IsParticipating(event)) return;
    // The snapshot carries counts but no state per goal, so it needs no goal config and does not
    // go through GoalStatesRecord. Its total can therefore be higher than the one sent when the
    // screen opens: three goals, one of them without a config, are 3 here and 2 there.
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
        // The target is looked up in the provider here, while TrackDailyGoalProgressUpdated gets
        // it from its caller.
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
        // The goal must already hold the new progress when this is called; the value from before
        // the update comes in as previousProgress.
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
        // GoalRecord has already refused a goal part of neither known kind, so false means a
        // win-level goal.
        record.IsCompletionGoal = dynamic_cast<const DGECompleteGoalsGoalConfig*>(config.Goal.get()) != nullptr;
        record.RewardResourceId = config.Reward.Config.Uuid();
        record.RewardAmount = config.Reward.Amount;
        return record;
    });
}

void IAnalyticsService::TrackProfileSaved(const ResourceConfig* avatar, bool nameChanged) {
    // This record is filled in directly and sent without TrackGuarded, so it gets no trial ToJson
    // here, and an exception on the way reaches the caller.
    SettingsChanged record;
    if (avatar) record.AvatarId = avatar->ToStringId();
    record.Enabled = false;
    record.EntityTypeValue = SettingsChanged::EntityType::PlayerProfile;
    record.NameChanged = nameChanged;
    record.SettingId = "player_profile";
    TrackEvent(record);
}

void IAnalyticsService::TrackRedDotShown(const std::string& screenId, RedDotShown::Category category, const std::string& detail) {
    RedDotShown record;
    record.ScreenId = screenId;
    record.CategoryValue = category;
    record.Detail = detail;
    TrackEvent(record);
}

void IAnalyticsService::TrackScreenTouched(const std::string& screenId, const std::string& gameState, float screenW,
                                           float screenH, const std::vector<double>& screenX,
                                           const std::vector<double>& screenY, const std::vector<std::int64_t>& tapTs) {
    // An empty batch sends nothing. screenX is the one list that is tested, so the caller has to
    // fill the three lists together.
    if (screenX.empty()) return;
    // The record's constructor has its own order: y comes before x, and the screen id stands
    // between width and height. Both coordinate lists have the same type, so the compiler would
    // not catch a swap.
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
        // A byte of the form 10xxxxxx continues the character before it and adds no unit.
        if ((byte & 0xC0) == 0x80) continue;
        // A lead byte from 0xF0 up starts a four-byte character, which takes two units in UTF-16;
        // the shorter ones take one.
        units += byte >= 0xF0 ? 2 : 1;
        // At this point i is the first byte of the character that goes over the limit, so cutting
        // there leaves whole characters. With 255 units counted, a two-unit character makes 257
        // and is removed entirely, which leaves 255.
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
    // The id is set by key, so anything but an object is replaced by an empty object; the caller's
    // fields are copied and stay unchanged.
    nlohmann::json withId = fields.is_object() ? fields : nlohmann::json::object();
    withId["event_id"] = eventId.ToString('D');
    // The custom event carries the reason as it was given; the cleaning and cutting below touch
    // just the typed record's message.
    TrackCustomEvent("remote_config_setup_failed", 0.0f, withId);
    const auto reason = withId.find("reason");
    std::string message;
    // Text is used as it stands and any other JSON value is written out, so a reason of 404
    // becomes the text 404. A missing or null reason leaves the message empty, and
    // RemoteConfigFailedMessage then puts in its no-reason text.
    if (reason != withId.end() && !reason->is_null())
        message = reason->is_string() ? reason->get<std::string>() : reason->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    TrackEvent(RemoteConfigFailed(RemoteConfigFailedMessage(std::move(message)), std::nullopt), eventId);
}

void IAnalyticsService::TrackSucceededRemoteConfigSetup(std::int32_t durationMs, const std::vector<RemoteConfigEntryInfo>& configs) {
    // Without configs the field stays unset instead of becoming an empty list.
    std::optional<std::vector<RemoteConfigSucceeded::Config>> entries;
    if (!configs.empty()) {
        entries.emplace();
        for (const RemoteConfigEntryInfo& entry : configs)
            entries->emplace_back(entry.Name, entry.ChangeReasonVariant, entry.ChangeReasonType, entry.ChangeReasonName);
    }
    TrackEvent(RemoteConfigSucceeded(durationMs, std::move(entries)));
}

namespace {

// What a report's custom fields call a resource source; a value outside them cannot be written.
const char* AnalyticsSourceText(ResourceChanged::Source source) {
    // The switch has no default, so a compiler can warn about an enumerator without a case. The
    // throw after it is for a number outside the enum. ResourceChange catches it and drops its
    // report.
    switch (source) {
        case ResourceChanged::Source::AdReward: return "ad_reward";
        case ResourceChanged::Source::BoosterPurchase: return "booster_purchase";
        case ResourceChanged::Source::BoosterUsed: return "booster_used";
        case ResourceChanged::Source::Cheat: return "cheat";
        case ResourceChanged::Source::DailyGoalReward: return "daily_goal_reward";
        case ResourceChanged::Source::IapPurchase: return "iap_purchase";
        case ResourceChanged::Source::InfiniteLifeGift: return "infinite_life_gift";
        case ResourceChanged::Source::LevelReward: return "level_reward";
        case ResourceChanged::Source::LivesRefill: return "lives_refill";
        case ResourceChanged::Source::NewPlayerGrant: return "new_player_grant";
        case ResourceChanged::Source::PlayOn: return "play_on";
        case ResourceChanged::Source::StarGallery: return "star_gallery";
    }
    throw std::out_of_range("source: no resource source " + std::to_string(static_cast<int>(source)));
}

// A global service when the game runs; none in a bare test of the facade.
template <class T>
T* AnalyticsTryGlobal() {
    // The engine is tested first, so the global locator is not touched when no engine runs.
    return engine::Engine::TryCurrent() ? ServiceLocator::Global().TryGet<T>() : nullptr;
}

const char* AnalyticsVariantText(LevelVariantType type) {
    switch (type) {
        case LevelVariantType::IconSet: return "icon_set";
        case LevelVariantType::ColorReshuffle: return "color_reshuffle";
    }
    // LevelStart catches this and gives up its start report while the level goes on.
    throw std::out_of_range("variantType: no level variant " + std::to_string(static_cast<int>(type)));
}

std::string AnalyticsEventIdText(const Guid& id) { return id.ToString('D'); }

schemas::TimeStamp AnalyticsStampOfUnixMs(std::int64_t unixMs) {
    // The input has to be milliseconds; a caller that holds seconds multiplies by 1000 first, as
    // FireLevelEnded does.
    return schemas::TimeStamp(schemas::TimeStamp::UtcTime(std::chrono::duration_cast<schemas::TimeStamp::Ticks>(std::chrono::milliseconds(unixMs))));
}

// The whole seconds until infinite lives end, while they run and their end is known.
std::optional<std::int64_t> AnalyticsInfiniteLivesTtl(const LivesDataProvider* lives) {
    if (!lives || !lives->IsInfiniteLivesModeActive()) return std::nullopt;
    const auto left = lives->GetTimeUntilInfiniteLivesEnd();
    if (!left) return std::nullopt;
    // The cast drops the fraction, so 59.9 s left are reported as 59, and an end that has already
    // passed gives 0 instead of a negative number.
    return std::max<std::int64_t>(0, std::chrono::duration_cast<std::chrono::seconds>(*left).count());
}

std::string AnalyticsBoosterId(const BoosterConfig* booster) { return booster ? booster->ToStringId() : std::string(); }
std::string AnalyticsBoosterName(const BoosterConfig* booster) { return booster ? booster->Name() : std::string(); }
std::optional<std::string> AnalyticsNonEmpty(std::string text) {
    // Leaves an optional record field unset where the name or id is empty, instead of sending
    // empty text.
    if (text.empty()) return std::nullopt;
    return text;
}

// A custom event's level values read back from the last started level's progression fields.
std::string AnalyticsFieldText(const LevelProgressionEvent* progression, const char* key) {
    // No progression, an unknown key and a value of another type all give empty text, so a report
    // made before the first level can still go out.
    const AnalyticsValue* value = progression ? progression->FindField(key) : nullptr;
    const auto* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string();
}
std::int32_t AnalyticsFieldInt(const LevelProgressionEvent* progression, const char* key) {
    const AnalyticsValue* value = progression ? progression->FindField(key) : nullptr;
    const auto* number = value ? std::get_if<std::int64_t>(value) : nullptr;
    // A number outside the 32-bit range becomes 0 instead of being cut down to an unrelated value.
    // So does a missing field or one that is not stored as a 64-bit integer.
    return number && *number >= INT32_MIN && *number <= INT32_MAX ? static_cast<std::int32_t>(*number) : 0;
}

template <class TEnum>
std::optional<TEnum> AnalyticsParseIgnoringCase(const std::string& text, std::optional<TEnum> (*fromWire)(std::string_view)) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The wire forms are lower camel case: compare them lowered.
    for (std::int32_t value = 0; value < 16; ++value) {
        const auto candidate = static_cast<TEnum>(value);
        const auto wire = LevelResultInteracted::WireString(candidate);
        if (!wire) break;
        std::string wireLower(*wire);
        std::transform(wireLower.begin(), wireLower.end(), wireLower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // fromWire gets the exact wire form and not the caller's text, so an input that differs
        // just in case is still understood.
        if (wireLower == lower) return fromWire(*wire);
    }
    return std::nullopt;
}

}  // namespace

std::int64_t IAnalyticsService::LevelClockUnixMs() const {
    engine::Engine* running = engine::Engine::TryCurrent();
    // The system clock stands in when no engine runs. AnalyticsService overrides this method with
    // its own clock.
    const auto now = running ? running->Clock().UtcNow() : std::chrono::system_clock::now();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
}

void IAnalyticsService::ReportDroppedReport(const std::string& what, std::exception_ptr failure) const {
    const std::string message = "[Analytics] " + what + " could not be written and was dropped";
    // Unlike ReportDroppedRecord, this looks the reporter up through AnalyticsTryGlobal, so it
    // also works with no engine running, and it passes the exception itself along.
    if (auto* crashlytics = AnalyticsTryGlobal<ICrashlyticsService>())
        crashlytics->LogError(RecordDroppedTitle, message, failure);
    else
        ELog::LogError(message + ": " + ExceptionText(failure));
}

std::string IAnalyticsService::NormalizedGameplayName(MiniGameType gameplay) {
    // Both column-sort types share one name here. The gameplayId field that LevelStart writes does
    // not go through this method and keeps them apart.
    return std::string(MiniGameTypeName(gameplay == MiniGameType::ColumnSortExt ? MiniGameType::ColumnSort : gameplay));
}

LevelContext IAnalyticsService::CurrentLevelContext() const {
    // After the level ends, the context saved by LevelStart is still returned, so a later report
    // can name its level. It lasts until ResetLevelContext or the next start.
    if (!_isPlayingLevel) return _lastLevelContext;
    LevelContext context = _currentLevel;
    context.IsActive = true;
    // The attempt number is kept in the progression and not in _currentLevel, so it is added here;
    // 0 stands for no progression.
    context.LevelAttemptNumber = _levelProgression ? _levelProgression->attemptNumber : 0;
    return context;
}

// This clears the remembered context alone. While a level plays, CurrentLevelContext reads
// _currentLevel and is not affected.
void IAnalyticsService::ResetLevelContext() { _lastLevelContext = LevelContext{}; }

std::int32_t IAnalyticsService::ReportedAttemptLives() const {
    // The number taken at LevelStart comes first, because it includes the life this attempt cost.
    // The provider's present count is the fallback.
    if (_attemptEnteringLives) return *_attemptEnteringLives;
    const auto* lives = AnalyticsTryGlobal<LivesDataProvider>();
    return lives ? lives->GetCurrentLives() : 0;
}

nlohmann::json IAnalyticsService::LevelContextFields() const {
    nlohmann::json fields = nlohmann::json::object();
    const LevelContext context = CurrentLevelContext();
    // Outside a level the object stays empty, and the callers add their own fields to it all the
    // same.
    if (!context.IsActive) return fields;
    fields["gameplay"] = NormalizedGameplayName(context.Gameplay);
    // Empty ids are left out, while the sequence name and numbers are written even when empty or
    // 0. The attempt number is left out at 0, which CurrentLevelContext uses when there is no
    // progression.
    if (!context.LevelId.empty()) fields["level_id"] = context.LevelId;
    if (!context.LevelLayoutId.empty()) fields["level_layout_id"] = context.LevelLayoutId;
    fields["level_sequence_name"] = context.LevelSequenceName;
    fields["level_sequence_number"] = context.LevelSequenceNumber;
    fields["level_gameplay_number"] = context.LevelGameplayNumber;
    fields["level_global_number"] = context.LevelGlobalNumber;
    fields["level_session_number"] = context.LevelSessionNumber;
    if (context.LevelAttemptNumber > 0) fields["level_attempt_number"] = context.LevelAttemptNumber;
    return fields;
}

void IAnalyticsService::ReportLevelVariantApplied(LevelVariantType variantType, std::string mapPairs, const Guid& levelId,
                                                  std::int32_t attemptNumber) {
    // The variant is just remembered here, so this has to be called before the LevelStart it
    // belongs to. A second call before that start replaces the first.
    _pendingLevelVariant = LevelVariant{variantType, std::move(mapPairs), levelId, attemptNumber};
}

std::optional<IAnalyticsService::LevelVariant> IAnalyticsService::ResolveLevelVariant(const Guid& levelId, std::int32_t attempt) {
    // The remembered variant is used up whether it matches or not, so one meant for an earlier
    // level cannot turn up on a later start.
    std::optional<LevelVariant> pending = std::move(_pendingLevelVariant);
    // Moving out of an optional leaves it holding a moved-from value, so it has to be emptied
    // explicitly.
    _pendingLevelVariant.reset();
    if (pending && pending->LevelId == levelId && pending->AttemptNumber == attempt) return pending;
    // Without a matching remembered variant, a colour map applied to the same level and attempt is
    // reported as a colour reshuffle.
    const auto* colours = AnalyticsTryGlobal<SeedColorVariantDataProvider>();
    if (!colours) return std::nullopt;
    if (std::optional<std::string> map = colours->TryGetAppliedColorVariant(levelId, attempt))
        return LevelVariant{LevelVariantType::ColorReshuffle, std::move(*map), levelId, attempt};
    return std::nullopt;
}

// The progression and the context are set up and _isPlayingLevel is raised before the report is
// assembled, so moves and clicks are recorded even if the start report is lost. The variant, the
// inventory and the caller's fields are added next; then the progression event and the typed
// record go out under one id.
void IAnalyticsService::LevelStart(MiniGameType gameplay, const IMiniGameLevelData& levelData,
                                   const ResourceCollection& inventoryData,
                                   const std::optional<AnalyticsParameters>& additionalParams) {
    const auto* levels = AnalyticsTryGlobal<LevelProgressionDataProvider>();
    const std::string levelIdText = levelData.LevelGuid().ToString('D');
    const Guid layout = levelData.LayoutParentGuid();
    // A level without a layout parent has the default Guid, which becomes empty text.
    // LevelContextFields leaves that out, while the progression field level_layout_id is written
    // empty.
    const std::string layoutText = layout == Guid() ? std::string() : layout.ToString('D');

    // Without a level provider these values stand, and the level is reported as number 1 in its
    // sequence and gameplay, with attempt 0.
    std::int32_t progressInGameplay = 0, indexInSequence = 0, levelsWon = 0, attempt = 0;
    std::string sequenceName;
    if (levels) {
        progressInGameplay = levels->CurrentlyPlayingProgressInGameplay();
        indexInSequence = levels->CurrentlyPlayingLevelIndexInSequence();
        if (const MinigameConfig* config = levels->GetMinigameConfig(levels->CurrentlyPlayingMinigame()))
            sequenceName = config->SequenceName;
        levelsWon = levels->TotalLevelsWon();
        attempt = levels->CurrentlyPlayingAttemptCount();
    }
    // A save may hold the counters at their top; the next level's number stays there too.
    const auto next = [](std::int32_t count) { return count < INT32_MAX ? count + 1 : INT32_MAX; };
    // With 41 levels won, the level now starting is number 42.
    const std::int32_t globalNumber = next(levelsWon);
    const std::int64_t nowMs = LevelClockUnixMs();
    // The start is kept in whole seconds: 12345 ms become 12 s. FireLevelEnded turns that back
    // into 12000 ms, so the duration it reports can include up to 999 ms from before the start.
    const std::int64_t startAt = nowMs / 1000;

    _levelProgression.emplace(globalNumber, attempt, startAt);
    _currentLevel = LevelContext{};
    _currentLevel.Gameplay = gameplay;
    _currentLevel.LevelId = levelIdText;
    _currentLevel.LevelLayoutId = layoutText;
    _currentLevel.LevelGameplayNumber = next(progressInGameplay);
    _currentLevel.LevelSequenceNumber = next(indexInSequence);
    _currentLevel.LevelSequenceName = sequenceName;
    _currentLevel.LevelGlobalNumber = globalNumber;
    // EndLevel counts wins and losses but not abandons, so a level started after an abandon gets
    // the same session number again.
    _currentLevel.LevelSessionNumber = _sessionLevelsPlayed + 1;
    _isPlayingLevel = true;
    // _isPlayingLevel has to be set by now. Otherwise CurrentLevelContext would return the old
    // remembered context, and this would assign it to itself.
    _lastLevelContext = CurrentLevelContext();

    // Taken after the start command took this attempt's life: the attempt was entered with one
    // more, unless lives are infinite.
    if (BootGameState::IsUsingLevelEditor) {
        // In the level editor no number is kept, and ReportedAttemptLives asks the lives provider
        // instead.
        _attemptEnteringLives.reset();
    } else if (const auto* lives = AnalyticsTryGlobal<LivesDataProvider>()) {
        // With 4 lives left after the start command, the attempt was entered with 5; with infinite
        // lives, 4 stays 4.
        _attemptEnteringLives = lives->GetCurrentLives() + (lives->IsInfiniteLivesModeActive() ? 0 : 1);
    }

    LevelProgressionEvent& progression = *_levelProgression;
    // Some of these keys are read back by name: LastStartedLevelValues needs gameplayId,
    // levelIdInGameplay, levelIdInPlayerProgress and attemptNumber, and EndLevel needs startAt.
    // Renaming one or changing its type compiles but gives those readers empty text or 0.
    progression.SetField("gameplayId", std::string(MiniGameTypeName(gameplay)));
    progression.SetField("levelIdInGameplay", levelIdText);
    progression.SetField("levelIdInPlayerProgress", std::int64_t{globalNumber});
    progression.SetField("attemptNumber", std::int64_t{attempt});
    progression.SetField("startAt", startAt);
    progression.SetField("level_layout_id", layoutText);
    progression.SetField("level_sequence_name", sequenceName);
    progression.SetField("level_sequence_number", std::int64_t{_currentLevel.LevelSequenceNumber});
    progression.SetField("level_gameplay_number", std::int64_t{_currentLevel.LevelGameplayNumber});
    progression.SetField("level_session_number", std::int64_t{_currentLevel.LevelSessionNumber});

    // This uses up the remembered variant. It is matched against the attempt number read above, so
    // ReportLevelVariantApplied must have been given the same number.
    std::optional<LevelVariant> variant = ResolveLevelVariant(levelData.LevelGuid(), attempt);
    try {
        if (variant) {
            progression.SetField("level_variant_type", std::string(AnalyticsVariantText(variant->VariantType)));
            progression.SetField("level_variant_map", variant->MapPairs);
        }
    } catch (...) {
        // The level plays on: only its start report is lost.
        ReportDroppedReport("The start of " + progression.EventName(), std::current_exception());
        // The progression stays with the fields set so far, so moves are still recorded and
        // EndLevel can still report the end.
        return;
    }

    std::vector<std::pair<std::string, std::int32_t>> held;
    for (const ResourceData& resource : inventoryData) held.emplace_back(resource.Config.ToStringId(), resource.Amount);
    const std::vector<std::string> snapshot =
        _stringPacker.Pack<std::pair<std::string, std::int32_t>>(held, StringPacker::FormatInventoryEntry, 3);
    // Each packed piece becomes a field of its own, numbered from 0.
    for (std::size_t i = 0; i < snapshot.size(); ++i) progression.SetField("inventorySnapshot_" + std::to_string(i), snapshot[i]);
    if (additionalParams)
        for (const auto& [key, value] : *additionalParams) progression.SetField(key, value);

    const Guid eventId = Guid::NewGuid();
    // EndLevel sets this same key again with the id of the level's end.
    progression.SetField("event_id", AnalyticsEventIdText(eventId));
    TrackProgressionEvent(ProgressionStatus::Start, progression.EventName(), std::string(), std::string(), 0,
                          progression.FieldsJson());
    // This stamp keeps the milliseconds that the startAt field drops.
    TrackEvent(LevelStarted(AnalyticsStampOfUnixMs(nowMs), variant ? std::optional<LevelVariantType>(variant->VariantType) : std::nullopt,
                            variant ? std::optional<std::string>(variant->MapPairs) : std::nullopt, gameplay, std::nullopt),
               eventId);
}

// This is meant to run while the level still counts as playing, before EndLevel, so
// CurrentLevelContext still describes a running level while the record is tracked. An outcome
// other than Win or Lose is reported as abandoned, without a failure reason.
void IAnalyticsService::FireLevelEnded(LevelStatus outcome, std::optional<MiniGameFailReason> failReason) {
    LevelEnded::Outcome ended = LevelEnded::Outcome::Abandoned;
    std::optional<std::string> reason;
    if (outcome == LevelStatus::Win) {
        ended = LevelEnded::Outcome::Completed;
    } else if (outcome == LevelStatus::Lose) {
        ended = LevelEnded::Outcome::Failed;
        // The reason follows from the mini-game, and failReason matters for TripleMatch alone:
        // OutOfTime gives time_ran_out, anything else, no reason included, gives tray_full. A
        // mini-game without a case leaves the reason unset, so a new one needs its own line here.
        switch (_currentLevel.Gameplay) {
            case MiniGameType::ColumnSort:
            case MiniGameType::ClosetSort:
            case MiniGameType::ColumnSortExt:
            case MiniGameType::LiquidSort: reason = "no_moves_left"; break;
            case MiniGameType::ArrowsAway: reason = "no_attempts_left"; break;
            case MiniGameType::CaptureCat: reason = "time_ran_out"; break;
            case MiniGameType::TripleMatch:
                reason = failReason == MiniGameFailReason::OutOfTime ? "time_ran_out" : "tray_full";
                break;
            case MiniGameType::TableSort:
            case MiniGameType::TileSort: reason = "tray_full"; break;
        }
    }
    // The id is kept in the member so that EndLevel can put it on the progression event; the two
    // reports of one end can then be matched.
    _levelEndedEventId = Guid::NewGuid();
    const std::int64_t nowMs = LevelClockUnixMs();
    // Without a progression the start is taken to be the end, which makes the duration 0.
    const std::int64_t startMs = _levelProgression ? _levelProgression->startAtSeconds * 1000 : nowMs;
    LevelEnded record;
    record.StartTime = AnalyticsStampOfUnixMs(startMs);
    record.EndTime = AnalyticsStampOfUnixMs(nowMs);
    // The time is wall-clock time, which may be set back during a level; the lower bound keeps the
    // duration from becoming negative.
    record.DurationSeconds = std::max(0.0, static_cast<double>(nowMs - startMs) / 1000.0);
    record.OutcomeValue = ended;
    record.FailureReason = reason;
    if (_levelProgression) {
        record.ScreenClickCount = static_cast<std::int64_t>(_levelProgression->screenClicks.size());
        // Each kind of move has its own list. Adding the sizes gives the count without knowing
        // which list this mini-game fills.
        record.MoveCount = static_cast<std::int64_t>(_levelProgression->tableMoves.size() + _levelProgression->columnMoves.size() +
                                                     _levelProgression->closetMoves.size());
        record.ItemClickCount = static_cast<std::int64_t>(_levelProgression->itemClicks.size());
    }
    record.Gameplay = _currentLevel.Gameplay;
    TrackEvent(record, _levelEndedEventId);
}

void IAnalyticsService::LevelComplete(const std::optional<AnalyticsParameters>& additionalParams) {
    EndLevel(LevelEnd::Complete, additionalParams);
}

void IAnalyticsService::LevelFail(const std::optional<AnalyticsParameters>& additionalParams) {
    EndLevel(LevelEnd::Fail, additionalParams);
}

void IAnalyticsService::LevelAbandon(const std::optional<AnalyticsParameters>& additionalParams) {
    EndLevel(LevelEnd::Abandon, additionalParams);
}

void IAnalyticsService::ReportLifeConsumed(bool failed) {
    const auto* lives = AnalyticsTryGlobal<LivesDataProvider>();
    LivesInteracted record;
    record.ActionValue = LivesInteracted::Action::LifeConsumed;
    record.ReasonValue = failed ? LivesInteracted::Reason::LevelFailed : LivesInteracted::Reason::LevelAbandoned;
    // This is the count at the moment of the report, or 0 when there is no lives provider.
    record.LivesCount = lives ? lives->GetCurrentLives() : 0;
    record.InfiniteLivesTtl = AnalyticsInfiniteLivesTtl(lives);
    TrackEvent(record);
}

// Playing stops first, so a move, click or touch that arrives from here on is ignored and the
// histories packed below no longer change. The progression is kept after the report, because
// LastStartedLevelValues reads it until the next LevelStart replaces it.
void IAnalyticsService::EndLevel(LevelEnd end, const std::optional<AnalyticsParameters>& additionalParams) {
    _isPlayingLevel = false;
    // A win, a loss and an abandon in a row give 2 levels played and 1 completed.
    if (end != LevelEnd::Abandon) ++_sessionLevelsPlayed;
    if (end == LevelEnd::Complete) ++_sessionLevelsCompleted;
    // A failed and an abandoned level are both reported as costing a life; a completed one is not.
    if (end != LevelEnd::Complete) ReportLifeConsumed(end == LevelEnd::Fail);
    // An end without a start (a scene opened on a level directly) reports what it knows.
    if (!_levelProgression) _levelProgression.emplace(_currentLevel.LevelGlobalNumber, 0, LevelClockUnixMs() / 1000);
    LevelProgressionEvent& progression = *_levelProgression;

    const std::int64_t now = LevelClockUnixMs() / 1000;
    // Read before the fields grow: a pointer into them would not survive the next SetField.
    std::optional<std::int64_t> startSeconds;
    if (const AnalyticsValue* startAt = progression.FindField("startAt"))
        if (const auto* seconds = std::get_if<std::int64_t>(startAt)) startSeconds = *seconds;
    progression.SetField("endAt", now);
    // The duration is 0 when startAt is missing or is not a 64-bit integer.
    progression.SetField("durationSeconds", startSeconds ? now - *startSeconds : 0);
    progression.SetField("outcome", std::string(end == LevelEnd::Complete ? "complete" : end == LevelEnd::Fail ? "fail" : "abandon"));

    // Piece i is stored under the prefix followed by i, so three pieces of moves become
    // moveHistory_0, moveHistory_1 and moveHistory_2.
    auto store = [&progression](const std::string& prefix, const std::vector<std::string>& packed) {
        for (std::size_t i = 0; i < packed.size(); ++i) progression.SetField(prefix + std::to_string(i), packed[i]);
    };
    constexpr std::size_t MaxHistories = 7;
    // The first list that is not empty is reported, in the order table, column, closet. This fits
    // a level that records one kind of move; if a level mixed kinds, just the first one's history
    // and count would be sent.
    if (!progression.tableMoves.empty()) {
        progression.SetField("numberOfMoves", static_cast<std::int64_t>(progression.tableMoves.size()));
        store("moveHistory_", _stringPacker.Pack<Vector2Int>(progression.tableMoves, StringPacker::FormatTableSortClick, MaxHistories));
    } else if (!progression.columnMoves.empty()) {
        progression.SetField("numberOfMoves", static_cast<std::int64_t>(progression.columnMoves.size()));
        store("moveHistory_", _stringPacker.Pack<std::pair<std::int32_t, std::int32_t>>(
                                  progression.columnMoves, StringPacker::FormatColumnSortMove, MaxHistories));
    } else if (!progression.closetMoves.empty()) {
        progression.SetField("numberOfMoves", static_cast<std::int64_t>(progression.closetMoves.size()));
        store("moveHistory_", _stringPacker.Pack<std::pair<Vector2Int, Vector2Int>>(
                                  progression.closetMoves, StringPacker::FormatClosetSortMove, MaxHistories));
    } else {
        // A level without moves still sends the number, so that 0 moves can be told from a missing
        // field.
        progression.SetField("numberOfMoves", std::int64_t{0});
    }
    progression.SetField("numberOfItemClicks", static_cast<std::int64_t>(progression.itemClicks.size()));
    store("itemClickHistory_", _stringPacker.Pack<LevelItemClick>(progression.itemClicks, StringPacker::FormatItemClick, MaxHistories));
    progression.SetField("numberOfScreenClicks", static_cast<std::int64_t>(progression.screenClicks.size()));
    store("screenClickHistory_", _stringPacker.Pack<std::pair<double, double>>(progression.screenClicks,
                                                                               StringPacker::FormatScreenClick, MaxHistories));
    // Interval n is the wait before screen click n, because RecordScreenTouch appends to both
    // lists at each touch.
    store("screenClickIntervalMsHistory_", _stringPacker.Pack<std::int64_t>(progression.screenClickIntervalMs,
                                                                            StringPacker::FormatScreenClickInterval, MaxHistories));
    if (additionalParams)
        for (const auto& [key, value] : *additionalParams) progression.SetField(key, value);

    Guid eventId;
    // The id is used once and then cleared, so a later end cannot repeat it. If FireLevelEnded was
    // not called, the end is still sent under a new id and the log records the wrong order.
    if (_levelEndedEventId) {
        eventId = *_levelEndedEventId;
        _levelEndedEventId.reset();
    } else {
        ELog::LogError("[Analytics] FireLevelEnded was not called before LevelComplete/LevelFail/LevelAbandon");
        eventId = Guid::NewGuid();
    }
    progression.SetField("event_id", AnalyticsEventIdText(eventId));
    // An abandoned level goes out with the status Fail. The score tells the three ends apart: 1
    // for complete, 0 for fail and -1 for abandon.
    const ProgressionStatus status = end == LevelEnd::Complete ? ProgressionStatus::Complete : ProgressionStatus::Fail;
    const std::int32_t score = end == LevelEnd::Complete ? 1 : end == LevelEnd::Fail ? 0 : -1;
    TrackProgressionEvent(status, progression.EventName(), std::string(), std::string(), score, progression.FieldsJson());
}

void IAnalyticsService::SetLevelProgressionField(const std::string& key, AnalyticsValue value) {
    // Before the first level the value is dropped. After a level's end the progression still
    // exists, so the value is stored, but too late for the end report already sent.
    if (_levelProgression) _levelProgression->SetField(key, std::move(value));
}

// The overloads each fill their own list: one cell is a table move, two indexes are a column move
// and two cells are a closet move. Which list is filled decides how EndLevel formats the move
// history.
void IAnalyticsService::LevelMoveDone(Vector2Int clicked) {
    if (_isPlayingLevel && _levelProgression) _levelProgression->tableMoves.push_back(clicked);
}

void IAnalyticsService::LevelMoveDone(std::int32_t from, std::int32_t to) {
    if (_isPlayingLevel && _levelProgression) _levelProgression->columnMoves.emplace_back(from, to);
}

void IAnalyticsService::LevelMoveDone(Vector2Int from, Vector2Int to) {
    if (_isPlayingLevel && _levelProgression) _levelProgression->closetMoves.emplace_back(from, to);
}

void IAnalyticsService::LevelInteractionDone(Vector2Int cell) {
    if (!_isPlayingLevel) return;
    // One interaction is counted twice, as a table move and as an item click that was both movable
    // and playable.
    LevelMoveDone(cell);
    RecordItemClick(cell, true, true);
}

void IAnalyticsService::RecordItemClick(Vector2Int position, bool isMovable, bool isPlayable) {
    // The flags are stored as given; the click methods of the single mini-games work them out
    // beforehand.
    if (_isPlayingLevel && _levelProgression) _levelProgression->itemClicks.push_back({position, isMovable, isPlayable});
}

void IAnalyticsService::LevelTableSortItemClick(Vector2Int position, bool isItem, bool isClickable) {
    // A spot without an item is neither movable nor playable, even when it is marked clickable.
    RecordItemClick(position, isItem, isItem && isClickable);
}

void IAnalyticsService::LevelTileSortItemClick(Vector2Int position, bool isClickable, bool isItem) {
    // The two flags come in the reverse order of LevelTableSortItemClick. Both are bool, so a call
    // with them swapped would compile.
    RecordItemClick(position, isItem, isClickable && isItem);
}

void IAnalyticsService::RecordColumnClick(std::int32_t position, bool atLeastOneItemMoved, bool isNormalRod, bool isEmptyOrSolved,
                                          LevelClickType clickType) {
    bool isMovable = false, isPlayable = false;
    // Selecting a filled, unsolved rod is movable, and playable too if the rod is normal; an empty
    // or solved rod is neither. A deselection counts as both. A move that shifted an item is both
    // as well, while one that shifted nothing is at most movable, and that only on a rod that is
    // neither empty nor solved.
    switch (clickType) {
        case LevelClickType::Selection:
            isMovable = !isEmptyOrSolved;
            isPlayable = !isEmptyOrSolved && isNormalRod;
            break;
        case LevelClickType::Deselection: isMovable = isPlayable = true; break;
        case LevelClickType::Move:
            isMovable = atLeastOneItemMoved || !isEmptyOrSolved;
            isPlayable = atLeastOneItemMoved;
            break;
    }
    // A rod has a single index, so the second coordinate is fixed at 0 and rods can share the
    // item-click list with the grid games.
    RecordItemClick({position, 0}, isMovable, isPlayable);
}

void IAnalyticsService::LevelColumnSortItemClick(std::int32_t position, bool atLeastOneItemMoved, bool isNormalRod,
                                                 bool rodIsEmptyOrSolved, LevelClickType clickType) {
    RecordColumnClick(position, atLeastOneItemMoved, isNormalRod, rodIsEmptyOrSolved, clickType);
}

void IAnalyticsService::LevelLiquidSortItemClick(std::int32_t position, bool atLeastOneItemMoved, columnsort::RodType bottleType,
                                                 bool bottleIsEmptyOrSolved, LevelClickType clickType) {
    // Bottles follow the rules for rods; a bottle of any type but Normal is selectable as movable
    // but not as playable.
    RecordColumnClick(position, atLeastOneItemMoved, bottleType == columnsort::RodType::Normal, bottleIsEmptyOrSolved, clickType);
}

void IAnalyticsService::LevelClosetSortItemClick(Vector2Int position, closetsort::ShelfElementType elementType,
                                                 bool shelfIsInteractable, LevelClickType clickType) {
    // A hidden item counts as an item, so selecting one is movable.
    const bool holdsItem =
        elementType == closetsort::ShelfElementType::Item || elementType == closetsort::ShelfElementType::HiddenItem;
    bool isMovable = false, isPlayable = false;
    // Selecting an item on a shelf that is not interactable is movable but not playable, and
    // selecting a place without an item is neither. Unlike the column rules, a move here is
    // movable in each case, and the shelf alone decides whether it is playable.
    switch (clickType) {
        case LevelClickType::Selection:
            isMovable = holdsItem;
            isPlayable = holdsItem && shelfIsInteractable;
            break;
        case LevelClickType::Deselection: isMovable = isPlayable = true; break;
        case LevelClickType::Move:
            isMovable = true;
            isPlayable = shelfIsInteractable;
            break;
    }
    RecordItemClick(position, isMovable, isPlayable);
}

void IAnalyticsService::RecordScreenTouch(double x, double yFromTop, std::int64_t nowUnixMs) {
    if (!_isPlayingLevel || !_levelProgression) return;
    LevelProgressionEvent& progression = *_levelProgression;
    // The first touch is measured from the level's start and later ones from the touch before.
    // With a start at 10 s and touches at 12500 ms and 13000 ms the intervals are 2500 and 500. A
    // stored time below 1 means that no touch has been recorded yet.
    const std::int64_t since = progression.lastScreenClickTimeMs >= 1 ? progression.lastScreenClickTimeMs
                                                                       : progression.startAtSeconds * 1000;
    // nowUnixMs has to come from the same clock as the start time set in LevelStart, or the first
    // interval means nothing.
    progression.screenClickIntervalMs.push_back(nowUnixMs - since);
    progression.lastScreenClickTimeMs = nowUnixMs;
    progression.screenClicks.emplace_back(x, yFromTop);
}

IAnalyticsService::LastLevelValues IAnalyticsService::LastStartedLevelValues() const {
    // The progression outlives the level's end, so these values name the level last started, also
    // on a report made between levels. Before the first level the texts are empty and the numbers
    // 0.
    const LevelProgressionEvent* progression = _levelProgression ? &*_levelProgression : nullptr;
    return {AnalyticsFieldText(progression, "gameplayId"), AnalyticsFieldText(progression, "levelIdInGameplay"),
            AnalyticsFieldInt(progression, "levelIdInPlayerProgress"), AnalyticsFieldInt(progression, "attemptNumber")};
}

void IAnalyticsService::TrackLevelResultAction(const std::string& outcome, const std::string& action, std::int32_t levelInSequence,
                                               std::optional<MiniGameType> miniGameType, std::int32_t starsTowardUnlock,
                                               std::int32_t starsNeededForUnlock, bool newGameUnlocked) {
    const LastLevelValues level = LastStartedLevelValues();
    const Guid eventId = Guid::NewGuid();
    // This event goes out in any case and carries the outcome and action exactly as the caller
    // wrote them.
    TrackCustomEvent("level_result:action_taken", 0.0f,
                     {{"outcome", outcome},
                      {"action", action},
                      {"gameplay_id", level.gameplayId},
                      {"level_id", level.levelId},
                      {"level_ordinal", level.ordinal},
                      {"level_in_sequence", levelInSequence},
                      {"attempt_number", level.attempt},
                      {"unlocking_game_id", miniGameType ? std::string(MiniGameTypeName(*miniGameType)) : std::string()},
                      {"stars_toward_unlock", starsTowardUnlock},
                      {"stars_needed_for_unlock", starsNeededForUnlock},
                      {"new_game_unlocked", newGameUnlocked},
                      {"session_levels_played", SessionLevelsPlayed()},
                      {"event_id", AnalyticsEventIdText(eventId)}});
    // A text that matches no wire form costs the typed record alone, since the custom event has
    // already been passed on by then.
    const auto parsedAction = AnalyticsParseIgnoringCase<LevelResultInteracted::Action>(action, LevelResultInteracted::ActionFromWireString);
    const auto parsedOutcome = AnalyticsParseIgnoringCase<LevelResultInteracted::Outcome>(outcome, LevelResultInteracted::OutcomeFromWireString);
    if (!parsedAction || !parsedOutcome) return;
    TrackEvent(LevelResultInteracted(starsTowardUnlock, *parsedOutcome, newGameUnlocked, std::nullopt, *parsedAction), eventId);
}

void IAnalyticsService::TrackBoosterActivated(const BoosterConfig& boosterConfig, std::int32_t usageCountBefore,
                                              std::int32_t remainingInventory, BoosterAcquisitionSource acquisitionSource) {
    // The level's fields come first and the booster's are added to them, so outside a level the
    // report holds the booster's fields alone.
    nlohmann::json fields = LevelContextFields();
    const Guid eventId = Guid::NewGuid();
    fields["booster_id"] = AnalyticsBoosterId(&boosterConfig);
    fields["booster_name"] = AnalyticsBoosterName(&boosterConfig);
    fields["usage_count_before"] = usageCountBefore;
    fields["remaining_inventory"] = remainingInventory;
    // A source other than Inventory counts as a purchase, here and in the typed record below. A
    // third source would need its own case in both places.
    fields["source"] = acquisitionSource == BoosterAcquisitionSource::Inventory ? "inventory" : "purchase";
    fields["event_id"] = AnalyticsEventIdText(eventId);
    TrackCustomEvent("booster:activated", 0.0f, fields);
    TrackEvent(BoosterActivated(usageCountBefore, remainingInventory, AnalyticsBoosterName(&boosterConfig), 1, AnalyticsBoosterId(&boosterConfig),
                                acquisitionSource == BoosterAcquisitionSource::Inventory ? BoosterActivated::AcquisitionSource::Inventory
                                                                                         : BoosterActivated::AcquisitionSource::Purchase),
               eventId);
}

void IAnalyticsService::TrackBoosterPurchased(const BoosterConfig& boosterConfig, const ResourceData& costPaid,
                                              std::int32_t newInventoryCount) {
    nlohmann::json fields = LevelContextFields();
    const Guid eventId = Guid::NewGuid();
    fields["booster_id"] = AnalyticsBoosterId(&boosterConfig);
    fields["booster_name"] = AnalyticsBoosterName(&boosterConfig);
    fields["cost_amount"] = costPaid.Amount;
    fields["cost_resource_id"] = costPaid.Config.ToStringId();
    fields["new_inventory_count"] = newInventoryCount;
    fields["source"] = "purchase";
    fields["event_id"] = AnalyticsEventIdText(eventId);
    // The cost is also sent as the event's value. A float holds whole numbers exactly up to
    // 16777216, so for a larger cost the cost_amount field is the exact one.
    TrackCustomEvent("booster:purchased", static_cast<float>(costPaid.Amount), fields);
    TrackEvent(BoosterPurchased(std::nullopt, costPaid.Config.ToStringId(), costPaid.Amount, AnalyticsBoosterName(&boosterConfig),
                                AnalyticsBoosterId(&boosterConfig)),
               eventId);
}

void IAnalyticsService::TrackPlayOnActivated(const ResourceData& cost, const BoosterConfig* boosterConfig,
                                             std::int32_t useCountInAttempt, PlayOnActivationMethod activationMethod,
                                             MiniGameFailReason failReason) {
    nlohmann::json fields = LevelContextFields();
    const Guid eventId = Guid::NewGuid();
    const bool free = activationMethod == PlayOnActivationMethod::Free;
    fields["use_count_in_attempt"] = useCountInAttempt;
    fields["cost_amount"] = cost.Amount;
    fields["activation_method"] = free ? "Free" : "Purchase";
    fields["fail_reason"] = std::string(MiniGameFailReasonName(failReason));
    fields["event_id"] = AnalyticsEventIdText(eventId);
    TrackCustomEvent("play_on:activated", 0.0f, fields);
    // The typed record gets OutOfTime or, for every other reason, OutOfAttempts, while the
    // fail_reason field above keeps the exact name. A null booster config or an empty id leaves
    // the record's booster field unset.
    TrackEvent(PlayOnActivated(useCountInAttempt, std::nullopt,
                               failReason == MiniGameFailReason::OutOfTime ? PlayOnActivated::FailReason::OutOfTime
                                                                           : PlayOnActivated::FailReason::OutOfAttempts,
                               cost.Config.ToStringId(), cost.Amount, boosterConfig ? AnalyticsNonEmpty(boosterConfig->ToStringId()) : std::nullopt,
                               std::nullopt, free ? PlayOnActivated::ActivationMethod::Free : PlayOnActivated::ActivationMethod::Purchase),
               eventId);
}

void IAnalyticsService::ResourceChange(const ResourceData& delta, std::int32_t previousAmount, ResourceChanged::Source source,
                                       const std::optional<std::string>& sourceId) {
    // The source's text is worked out before anything is sent, so an unknown source drops both
    // reports together and not just one of them.
    const char* sourceText = nullptr;
    try {
        sourceText = AnalyticsSourceText(source);
    } catch (...) {
        // The grant or spend that called goes on; only its report is lost.
        ReportDroppedReport("A resource change", std::current_exception());
        return;
    }
    const std::string resourceId = delta.Config.ToStringId();
    // The config's name when it is loaded; an unknown one is no error of this report.
    std::optional<std::string> label;
    ResourceConfig* config = nullptr;
    if (const auto* configs = AnalyticsTryGlobal<ConfigService>(); configs && configs->TryGetConfig(delta.Config.Id(), config))
        label = AnalyticsNonEmpty(config->Name());
    const Guid eventId = Guid::NewGuid();
    // previousAmount is the amount before the change: 10 with a delta of -3 gives a new_amount of
    // 7. The sum is made in 64 bits, so an amount near the 32-bit limit does not overflow.
    const nlohmann::json fields{{"resource_id", resourceId},
                                {"source", sourceText},
                                {"previous_amount", previousAmount},
                                {"new_amount", static_cast<std::int64_t>(previousAmount) + delta.Amount},
                                {"event_id", AnalyticsEventIdText(eventId)}};
    // Nothing gained is counted as spent.
    const bool spent = delta.Amount < 1;
    // The amount goes out without a sign and the flow carries the direction: a delta of -3 is a
    // Sink of 3. The value is widened first because the lowest 32-bit number has no positive
    // counterpart in 32 bits.
    const auto amount = std::abs(static_cast<std::int64_t>(delta.Amount));
    TrackResourceEvent(spent ? ResourceFlow::Sink : ResourceFlow::Source, "consumable", static_cast<float>(amount), "resource",
                       resourceId, fields);
    TrackEvent(ResourceChanged(sourceId, source, label, resourceId, std::nullopt,
                               std::nullopt, spent ? ResourceChanged::Flow::Spent : ResourceChanged::Flow::Earned, std::nullopt,
                               static_cast<double>(amount)),
               eventId);
}

void IAnalyticsService::TrackInfiniteLifeGift(std::int32_t durationSeconds) {
    // The gift is an amount of time, so the quantity is its duration in seconds. Just the typed
    // record is sent, with a fixed label where ResourceChange looks up the config's name.
    TrackEvent(ResourceChanged(std::nullopt, ResourceChanged::Source::InfiniteLifeGift, "InfiniteLifeGift",
                               ResourceCategoryConfigConstants::MinigameEndlessLife.ToString(), std::nullopt, std::nullopt,
                               ResourceChanged::Flow::Earned, std::nullopt, durationSeconds),
               Guid::NewGuid());
}

void IAnalyticsService::TrackOutOfLivesPopupEvent(std::int32_t coins, bool isFreeInfiniteGiftAvailable, std::int32_t levelIndex,
                                                  MiniGameType, GameStateType) {
    // The game type and state passed in are not used; the level values come from the level last
    // started.
    const LastLevelValues level = LastStartedLevelValues();
    const Guid eventId = Guid::NewGuid();
    TrackCustomEvent("lives:out_of_lives_popup", 0.0f,
                     {{"is_infinite_lives_gift_active", isFreeInfiniteGiftAvailable},
                      {"coins_amount", coins},
                      {"gameplay_id", level.gameplayId},
                      {"level_id", level.levelId},
                      {"level_ordinal", level.ordinal},
                      {"level_in_sequence", levelIndex},
                      {"attempt_number", level.attempt},
                      {"event_id", AnalyticsEventIdText(eventId)}});
    // The typed record is given the gift flag and the coins; the level values above are set on the
    // custom event alone.
    LivesInteracted record;
    record.ActionValue = LivesInteracted::Action::OutOfLivesPromptShown;
    record.IsInfiniteLivesGiftActive = isFreeInfiniteGiftAvailable;
    record.CoinsAmount = coins;
    TrackEvent(record, eventId);
}

// Both claim methods below end here. The flag picks the event's name and the typed action
// together, so the two reports of one claim agree on the kind of gift.
void IAnalyticsService::TrackLivesGiftClaimed(bool isTutorialGift, std::int32_t levelInSequence) {
    const LastLevelValues level = LastStartedLevelValues();
    const Guid eventId = Guid::NewGuid();
    TrackCustomEvent(isTutorialGift ? "lives:claim_tutorial_completion_gift" : "lives:claim_infinite_lives_gift", 0.0f,
                     {{"gameplay_id", level.gameplayId},
                      {"level_id", level.levelId},
                      {"level_ordinal", level.ordinal},
                      {"level_in_sequence", levelInSequence},
                      {"attempt_number", level.attempt},
                      {"event_id", AnalyticsEventIdText(eventId)}});
    LivesInteracted record;
    record.ActionValue =
        isTutorialGift ? LivesInteracted::Action::TutorialCompletionGiftClaimed : LivesInteracted::Action::InfiniteLivesClaimed;
    TrackEvent(record, eventId);
}

void IAnalyticsService::TrackClaimInfiniteLivesEvent(std::int32_t levelInSequence, MiniGameType, GameStateType) {
    TrackLivesGiftClaimed(false, levelInSequence);
}

void IAnalyticsService::TrackClaimTutorialCompletionGiftEvent(std::int32_t levelInSequence, MiniGameType, GameStateType) {
    TrackLivesGiftClaimed(true, levelInSequence);
}

void IAnalyticsService::TrackMinigameUnlocked(MiniGameType unlockedGame, std::int32_t unlockOrdinal, std::int32_t starsRequired,
                                              std::int32_t totalStarsEarned, std::int32_t levelsPlayedTotal, std::int32_t) {
    const Guid eventId = Guid::NewGuid();
    TrackCustomEvent("minigame:unlocked", 0.0f,
                     {{"unlocked_game_id", std::string(MiniGameTypeName(unlockedGame))},
                      {"unlock_ordinal", unlockOrdinal},
                      {"stars_required", starsRequired},
                      {"total_stars_earned", totalStarsEarned},
                      {"levels_played_total", levelsPlayedTotal},
                      {"event_id", AnalyticsEventIdText(eventId)}});
    // Each unlock is reported with the method Progression, so a game unlocked in another way would
    // need the method passed in. The unnamed last parameter goes into neither report.
    TrackEvent(MinigameUnlocked(unlockOrdinal, MinigameUnlocked::UnlockMethod::Progression, starsRequired, totalStarsEarned,
                                unlockedGame, levelsPlayedTotal),
               eventId);
}

void IAnalyticsService::GameDayProgress(std::int32_t currentDayId, std::int32_t dayLevelIndex, std::int32_t totalLevels,
                                        std::int32_t playerProgress) {
    // The reports use the day id plus one, in the event's name as well: currentDayId 0 is sent as
    // DailyProgress:1.
    const std::int32_t dayId = currentDayId + 1;
    const Guid eventId = Guid::NewGuid();
    std::optional<double> ratio;
    // Level index 3 of 12 gives 0.25; the cast to double prevents an integer division, which would
    // give 0. Without levels there is no ratio: the custom event then sends -1 and the typed
    // record leaves the field unset, so a real 0 stays distinct.
    if (totalLevels >= 1) ratio = static_cast<double>(dayLevelIndex) / totalLevels;
    TrackCustomEvent("DailyProgress:" + std::to_string(dayId), ratio ? static_cast<float>(*ratio) : -1.0f,
                     {{"currentDayId", dayId},
                      {"dayLevelIndex", dayLevelIndex},
                      {"totalLevels", totalLevels},
                      {"playerProgress", playerProgress},
                      {"event_id", AnalyticsEventIdText(eventId)}});
    TrackEvent(DailyProgressTracked(totalLevels, ratio, playerProgress, dayLevelIndex, dayId), eventId);
}

}  // namespace parlor
