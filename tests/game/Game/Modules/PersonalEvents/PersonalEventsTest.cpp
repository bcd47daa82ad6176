/*
 * Runs personal events from schedule to end: a list of runs, built by hand or fetched from the
 * local back end, is offered to the start command, which puts the joined run into the save, and
 * the end commands take it out again. Providers answer questions about the joined runs, and
 * analytics records are read from a shared journal. Run times are wall-clock times of the save
 * while the test clock holds UTC, so most expectations shift by Offset. Fetches and analytics
 * records need frames to arrive, hence the Tick calls before their results are checked.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Framework/Vantor/DataProviders/VTDataProviderCollection.h"
#include "Game/Modules/Inventory/InventoryDataProvider.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/Lives/LivesDataProvider.h"
#include "Game/Modules/StarGallery/StarGalleryDataProvider.h"
#include "Game/Modules/DailyGoalsEvent/DGEDataProvider.h"
#include "Game/Modules/DailyGoalsEvent/DGEEventConfig.h"
#include "Game/Modules/PersonalEvents/AbstractPersonalEventConfig.h"
#include "Game/Modules/PersonalEvents/AbstractPersonalEventDataProvider.h"
#include "Game/Modules/PersonalEvents/CheatForceStartPersonalEventCommand.h"
#include "Game/Modules/PersonalEvents/EndPersonalEventCommand.h"
#include "Game/Modules/PersonalEvents/ForceEndPersonalEventCommand.h"
#include "Game/Modules/PersonalEvents/GeneralPersonalEventDataProvider.h"
#include "Game/Modules/PersonalEvents/StartPersonalEventCommand.h"
#include "Game/Modules/Tutorial/TutorialDataProvider.h"
#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/PersonalEventsService/PersonalEventsService.h"
#include "Services/Satori/ILiveOpsClient.h"
#include "Services/Satori/LiveOpsFault.h"
#include "Services/Satori/LocalLiveOpsBackend.h"
#include "Services/Satori/LocalLiveOpsClient.h"
#include "Services/Satori/SatoriService.h"
#include "Utilities/Serialization/FieldJson.h"
#include "support/MetaSaveFixture.h"
#include "support/TempAssetFolder.h"
#include "support/RecordingAnalyticsWrapper.h"

namespace parlor {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// The quests are daily-goals events without goals; a side quest is of a class derived from it.
using QuestEventConfig = DGEEventConfig;
// Adds no fields; what matters is that it has a type of its own. Participation and filters compare
// the exact class, so this one must not be taken for a quest although it derives from the quest
// class.
class SideQuestEventConfig : public DGEEventConfig {
public:
    using BaseConfig = DGEEventConfig;
    template <class V>
    void Fields(V&) {}
};
using QuestEventDataProvider = DGEDataProvider;

// The save of MetaSaveTest, device two hours ahead of UTC, with two quest configs and a
// side-quest config. Times are given as the schedule's wall-clock times.
class PersonalEventsTest : public test::MetaSaveTest {
protected:
    static constexpr const char* QuestA = "e1e1e1e1e1e1e1e1e1e1e1e1e1e1e1e1";
    static constexpr const char* QuestB = "e2e2e2e2e2e2e2e2e2e2e2e2e2e2e2e2";
    static constexpr const char* SideQuest = "e3e3e3e3e3e3e3e3e3e3e3e3e3e3e3e3";
    // Seconds added to UTC to get the save's wall clock: 22:00 UTC on 4 March reads as 00:00 on 5
    // March.
    static constexpr int Offset = 7200;
    // 2024-03-05 00:00 and the day after, as wall-clock times.
    static constexpr std::chrono::sys_seconds Day{std::chrono::sys_days{std::chrono::year{2024} / 3 / 5}};

    // Services and the provider collection are put in place here, before SetUp boots the game. The
    // collection holds the quest provider next to the general one, but none for side quests, which
    // a later test depends on.
    PersonalEventsTest() {
        satori = &AddService<SatoriService>();
        personalEvents = &AddService<PersonalEventsService>();
        Context().SetDataProviderCollection(
            VTDataProviderCollection::Create<InventoryDataProvider, LevelProgressionDataProvider, LivesDataProvider,
                                             QuestEventDataProvider, GeneralPersonalEventDataProvider,
                                             StarGalleryDataProvider, TutorialDataProvider>());
    }
    void SetUp() override {
        // The class has to be registered before Boot, since the SideQuest config below refers to
        // it by name.
        configService->Types().Register<SideQuestEventConfig>();
        // QuestA can be joined and lasts 3600 s when started by the debug command. QuestB differs
        // by being disabled, and SideQuest keeps the defaults of its class.
        extraConfigs = {{"QuestA", QuestA, "DGEEventConfig", {{"DurationSeconds", 3600}}},
                        {"QuestB", QuestB, "DGEEventConfig", {{"IsDisabled", true}}},
                        {"SideQuest", SideQuest, "SideQuestEventConfig", json::object()}};
        Boot();
        // Starts the save with the offset that the wall-clock helpers below assume; the two must
        // agree.
        StartNewGame(Offset);
        // The analytics service takes ownership of the wrapper, so the journal is shared with it
        // and stays readable from the test.
        Service<AnalyticsService>().InsertWrapper(0, std::make_unique<::parlor::test::RecordingAnalyticsWrapper>(journal));
        Service<AnalyticsService>().SetAttributionAuthorization(true);
    }

    QuestEventConfig* Config(const char* id) { return configService->GetConfig<QuestEventConfig>(Guid::Parse(id)); }
    // Sets the three fields that the tests compare; the times go in as wall-clock times, without
    // any shift.
    static PersonalEventData Run(const char* config, VTTimestamp start, VTTimestamp end) {
        PersonalEventData run;
        run.StartTime = start;
        run.EndTime = end;
        run.EventConfig = AbstractPersonalEventConfigReference(SerializableGuid(config));
        return run;
    }
    // The list behind the pointer is const, so the commands share it without being able to change
    // it. A null pointer is a separate case with its own refusal.
    static PersonalEventSchedule Schedule(std::vector<PersonalEventData> runs) {
        return std::make_shared<const std::vector<PersonalEventData>>(std::move(runs));
    }
    // Sets the clock to the UTC time at which the save's wall clock shows `wallClock`.
    void SetWallClock(VTTimestamp wallClock) {
        // Takes the offset off again: for a wall clock of 2024-03-05 00:00 the clock is set to
        // 2024-03-04 22:00 UTC.
        clock->SetUtcNow(std::chrono::system_clock::time_point((wallClock - std::chrono::seconds(Offset)).ToDateTime()));
    }
    // Just prepares the command. Nothing is joined until the caller runs Execute, so the same call
    // also serves for checks.
    StartPersonalEventCommand& Start(const char* config, const PersonalEventSchedule& schedule) {
        return StartPersonalEventCommandExtensions::GetStartPersonalEventCommand(Commands(), Config(config), schedule);
    }
    EndPersonalEventCommand& End(const char* config) {
        return EndPersonalEventCommandExtensions::GetEndPersonalEventCommand(Commands(), Config(config));
    }
    // The refusal of a fresh check; empty when the command would run.
    template <class TCommand>
    static std::string Check(TCommand& command) {
        std::shared_ptr<const typename TCommand::Status> status;
        // The status is read on refusal only. A refusal with an empty reason looks the same as
        // permission here, so a test that expects one must call CanExecute itself.
        return command.CanExecute(status, true) ? std::string() : status->ReasonMessage;
    }
    GeneralPersonalEventDataProvider& Events() { return Service<GeneralPersonalEventDataProvider>(); }
    std::vector<json> Records(const std::string& name) {
        // This makes the call advance the game by a frame, which matters to a test that counts
        // frames.
        Tick();  // the events reach the journal through the main-thread queue, once a frame
        std::vector<json> found;
        for (const nlohmann::json& event : *journal) {
            if (event["name"] == name) found.push_back(event["record"]);
        }
        // Keeps the journal's order and returns the record part alone; an empty list means that no
        // event of this name arrived.
        return found;
    }

    const VTTimestamp dayStart{Day};
    const VTTimestamp dayEnd{Day + 24h};
    // What the reports would leave in the providers' queues.
    std::shared_ptr<::parlor::test::RecordingAnalyticsWrapper::Lines> journal = std::make_shared<::parlor::test::RecordingAnalyticsWrapper::Lines>();
    SatoriService* satori = nullptr;
    PersonalEventsService* personalEvents = nullptr;
};

TEST_F(PersonalEventsTest, ARunIsActiveFromItsStartToItsEndOnTheSavesWallClock) {
    const auto schedule = Schedule({Run(QuestA, dayStart, dayEnd)});
    // With the offset of 7200 s, the day's run is active from 22:00 UTC of the day before to 22:00 UTC.
    struct Case {
        std::chrono::sys_seconds utc;
        bool joins;
    };
    // The interval is half open: the run is joined at its very start, and no longer at its very
    // end. One second to either side of both limits pins this down.
    const std::vector<Case> cases = {
        {Day - 2h - 1s, false}, {Day - 2h, true}, {Day + 22h - 1s, true}, {Day + 22h, false}};
    for (const Case& c : cases) {
        // Set in UTC directly and not through SetWallClock, so that the command's own use of the
        // offset is what gets tested.
        clock->SetUtcNow(c.utc);
        EXPECT_EQ(Check(Start(QuestA, schedule)), c.joins ? "" : "No event scheduled which matches config")
            << std::chrono::system_clock::time_point(c.utc).time_since_epoch().count();
    }
}

TEST_F(PersonalEventsTest, AJoinedEventEndsAtItsEndTimeAndNotBefore) {
    const auto schedule = Schedule({Run(QuestA, dayStart, dayEnd)});
    SetWallClock(dayStart);
    Start(QuestA, schedule).Execute();
    ASSERT_EQ(Events().GetAllParticipatingEvents().size(), 1u);
    EXPECT_EQ(Events().GetAllParticipatingEvents()[0], schedule->front());
    // The run is still active in the schedule, so the refusal comes from the participation that
    // was just stored.
    EXPECT_EQ(Check(Start(QuestA, schedule)), "Already participating in this event type");

    // The last second before the end, to show that the end command does not round up.
    SetWallClock(dayEnd - 1s);
    std::shared_ptr<const EndPersonalEventCommand::Status> status;
    ASSERT_FALSE(End(QuestA).CanExecute(status, true));
    EXPECT_EQ(status->ReasonMessage, "Event has not reached end yet.");
    ASSERT_TRUE(status->ExpireTime.has_value());
    // EndTime is a wall-clock time but ExpireTime is UTC: 2024-03-06 00:00 less 7200 s is 22:00 on
    // 5 March.
    EXPECT_EQ(*status->ExpireTime, dayEnd - std::chrono::seconds(Offset)) << "the UTC moment of the end";
    // The caller passes plain UTC and the provider applies the offset itself. Without that shift
    // the answer would be two hours and one second.
    EXPECT_EQ(Events().GetTimeUntilEventEnds(typeid(QuestEventConfig), VTTimestamp(clock->UtcNow()).ToDateTime()), VTTimestamp::Ticks(1s));

    // Past the end, before the end ran: nothing is left, and never less.
    SetWallClock(dayEnd + 5min);
    // Five minutes late would be minus five minutes by plain subtraction; the provider stops at
    // zero.
    EXPECT_EQ(Events().GetTimeUntilEventEnds(typeid(QuestEventConfig), VTTimestamp(clock->UtcNow()).ToDateTime()), VTTimestamp::Ticks::zero());

    // Back to the exact end, the first moment at which the end command agrees. Joining is refused
    // from that same moment, so the two never overlap.
    SetWallClock(dayEnd);
    std::optional<PersonalEventData> ended;
    EndPersonalEventCommandExtensions::ExecuteEndPersonalEventCommand(
        Commands(), Config(QuestA),
        [&](const EndPersonalEventCommand::Result& result, const CommandContext&) { ended = result.EventData; });
    EXPECT_EQ(ended, schedule->front());
    EXPECT_TRUE(Events().GetAllParticipatingEvents().empty());
    // No value means that nobody takes part, whereas the zero above means a joined event whose
    // time is up. Callers have to tell the two apart.
    EXPECT_EQ(Events().GetTimeUntilEventEnds(typeid(QuestEventConfig), VTTimestamp(clock->UtcNow()).ToDateTime()), std::nullopt);
    EXPECT_EQ(Check(End(QuestA)), "Not participating in event.");

    const auto started = Records("PersonalEventStarted");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0]["event_config_id"], Guid::Parse(QuestA).ToString('D'));
    // The record carries the wall-clock time as it stands: the text ends in +00:00, yet the two
    // hours have not been taken off.
    EXPECT_EQ(started[0]["start_time"], "2024-03-05T00:00:00+00:00");
    EXPECT_EQ(started[0]["end_time"], "2024-03-06T00:00:00+00:00");
    // Comes from the config's DurationSeconds and not from the run, which lasts 24 hours.
    EXPECT_EQ(started[0]["duration_seconds"], 3600);
    const auto endedRecords = Records("PersonalEventEnded");
    ASSERT_EQ(endedRecords.size(), 1u);
    // Tells an end by time from one by the force command, which reports "forced".
    EXPECT_EQ(endedRecords[0]["trigger"], "expired");
}

TEST_F(PersonalEventsTest, TheParticipationIsSavedAndReadBack) {
    const auto schedule = Schedule({Run(QuestA, dayStart, dayEnd)});
    SetWallClock(dayStart + 1h);
    Start(QuestA, schedule).Execute();
    // Taken while the run is joined; this JSON is the whole link between the first half of the
    // test and the second.
    const json stored = Stored();
    EXPECT_EQ(stored["PersonalEventsModel"]["UtcOffsetSeconds"], Offset);
    ASSERT_EQ(stored["PersonalEventsModel"]["ParticipatingEvents"].size(), 1u);

    // The containers must go before the JSON is stored again, so that the participation found
    // below has been read from the save and not left over in memory.
    containers->DestroyAllContainers();
    Store(stored);
    ASSERT_NE(Meta(), nullptr);
    std::optional<PersonalEventData> event;
    EXPECT_TRUE(Service<QuestEventDataProvider>().IsParticipating(event));
    EXPECT_EQ(event, schedule->front());
}

TEST_F(PersonalEventsTest, TheLastActiveRunOfTheConfigIsJoinedAndOthersAreSkipped) {
    // At 02:00 two QuestA runs are active: index 0 (00:00 to 24:00) and index 2 (01:00 to 01:00
    // the next day). Index 1 belongs to another config and index 3 has not begun, so index 2, the
    // later in the list, is picked.
    const auto schedule = Schedule({Run(QuestA, dayStart, dayEnd), Run(QuestB, dayStart, dayEnd),
                                    Run(QuestA, dayStart + 1h, dayEnd + 1h), Run(QuestA, dayEnd, dayEnd + 24h)});
    SetWallClock(dayStart + 2h);
    auto& start = Start(QuestA, schedule);
    std::shared_ptr<const StartPersonalEventCommand::Status> status;
    ASSERT_TRUE(start.CanExecute(status, true));
    EXPECT_EQ(status->EventData, (*schedule)[2]);
    // Permission lapses when the chosen run ends: 01:00 on 6 March by the wall clock is 23:00 UTC
    // on 5 March.
    EXPECT_EQ(status->ExpireTime, (*schedule)[2].EndTime - std::chrono::seconds(Offset));
}

TEST_F(PersonalEventsTest, RefusalsNameTheirCause) {
    const auto schedule = Schedule({Run(QuestA, dayStart, dayEnd), Run(QuestB, dayStart, dayEnd)});
    SetWallClock(dayStart);
    // QuestB has an active run in this schedule, so being disabled is the sole ground for the
    // refusal.
    EXPECT_EQ(Check(Start(QuestB, schedule)), "Can't participate in disabled event.");
    EXPECT_EQ(Check(Start(QuestA, nullptr)), "Invalid running events collection.");
    EXPECT_EQ(Check(StartPersonalEventCommandExtensions::GetStartPersonalEventCommand(Commands(), nullptr, schedule)),
              "No event config provided");

    // A later run is awaited: the refusal lapses when it begins.
    const auto later = Schedule({Run(QuestA, dayEnd, dayEnd + 24h)});
    std::shared_ptr<const StartPersonalEventCommand::Status> status;
    EXPECT_FALSE(Start(QuestA, later).CanExecute(status, true));
    // The refusal names the UTC start of the awaited run, 22:00 on 5 March, as the moment from
    // which asking again makes sense.
    EXPECT_EQ(status->ExpireTime, dayEnd - std::chrono::seconds(Offset));
}

TEST_F(PersonalEventsTest, EntryConditionsAreCheckedInOrderWithTheirReasons) {
    auto* meta = Meta().get();
    // These numbers return in the expected texts: three wins in all, 2 for liquid sort and 7 for
    // table sort. A minigame condition compares WinCount with CurrentLevelIndex, so the index
    // serves as the number of wins.
    meta->LevelProgressionModel.TotalLevelsWon = 3;
    meta->LevelProgressionModel.Find(MiniGameType::LiquidSort)->CurrentLevelIndex = 2;
    meta->LevelProgressionModel.Find(MiniGameType::TableSort)->CurrentLevelIndex = 7;
    const std::string totalOk = R"({"$type": "PersonalEventTotalLevelWinsCondition", "RequiredTotalWins": 3})";
    const std::string totalShort = R"({"$type": "PersonalEventTotalLevelWinsCondition", "RequiredTotalWins": 5})";
    const std::string liquidShort = R"({"$type": "MinigameWinsCondition", "MiniGameType": 5, "WinCount": 4})";
    const std::string tableOk = R"({"$type": "MinigameWinsCondition", "MiniGameType": 0, "WinCount": 7})";
    // The save holds no tile-sort entry, which gives a refusal text of its own and not a count of
    // 0/1.
    const std::string tileMissing = R"({"$type": "MinigameWinsCondition", "MiniGameType": 3, "WinCount": 1})";
    // Builds a condition made of others. The count says how many of them must hold, and 0 asks for
    // all of them.
    auto multi = [](int count, const std::vector<std::string>& subs) {
        std::string list;
        for (const auto& sub : subs) list += (list.empty() ? "" : ",") + sub;
        return R"({"$type": "MultiPersonalEventCondition", "FulfillConditionCount": )" + std::to_string(count) +
               R"(, "Conditions": [)" + list + "]}";
    };
    struct Case {
        std::vector<std::string> conditions;
        std::string refusal;
    };
    // Conditions are tried in order and the first that fails gives the reason: with totalOk,
    // liquidShort and totalShort the answer is 2/4 for liquid sort, and 3/5 is never reached. A
    // null entry is skipped. A combined condition lists its unmet parts, one to a line, but passes
    // as soon as enough are met. An empty one with count 0 is refused as 0/0, yet nested beside a
    // fulfilled part it does no harm when one is enough.
    const std::vector<Case> cases = {
        {{}, ""},
        {{"null", totalOk, tableOk}, ""},
        {{totalShort}, "TotalLevelWins: 3/5"},
        {{totalOk, liquidShort, totalShort}, "MinigameWins(LiquidSort): 2/4"},
        {{tileMissing}, "MinigameWins(TileSort): no progress entry"},
        {{multi(0, {totalOk, tableOk, liquidShort})}, "Multi(2/3 met):\nMinigameWins(LiquidSort): 2/4"},
        {{multi(0, {totalOk, tableOk})}, ""},
        {{multi(2, {liquidShort, totalOk, tableOk})}, ""},
        {{multi(2, {liquidShort, totalOk, tileMissing})},
         "Multi(1/2 met):\nMinigameWins(LiquidSort): 2/4\nMinigameWins(TileSort): no progress entry"},
        {{multi(0, {})}, "Multi(0/0 met):"},
        {{multi(1, {multi(0, {}), totalOk})}, ""},
    };
    const auto schedule = Schedule({Run(QuestA, dayStart, dayEnd)});
    SetWallClock(dayStart);
    QuestEventConfig* config = Config(QuestA);
    for (const Case& c : cases) {
        std::string list;
        for (const auto& condition : c.conditions) list += (list.empty() ? "" : ",") + condition;
        // All cases share one config object, so each read has to replace the conditions of the
        // case before; otherwise an earlier unmet condition would answer first.
        FieldJson::Read(json::parse("[" + list + "]"), config->Conditions);
        EXPECT_EQ(Check(Start(QuestA, schedule)), c.refusal) << list;
    }
}

TEST_F(PersonalEventsTest, ConditionsReadFromTheAssetAndItsOverrides) {
    // The general override list of every personal-event config; the daily-goals config replaces it.
    const json general = json::parse(R"({"IsDisabled": true, "DurationSeconds": 60, "Conditions": [
        {"$action": "add", "value": {"$type": "PersonalEventTotalLevelWinsCondition", "RequiredTotalWins": 9}}]})");
    QuestEventConfig* config = Config(QuestA);
    // Goes through the daily-goals version, which takes none of these general keys: the 3600 s and
    // the enabled state from the asset survive.
    config->ApplyOverrides(general);
    EXPECT_FALSE(config->IsDisabled);
    EXPECT_EQ(config->DurationSeconds, 3600);
    EXPECT_TRUE(config->Conditions.empty());

    auto* base = static_cast<AbstractPersonalEventConfig*>(config);
    // The qualified name switches off virtual dispatch. A plain call through `base` would land in
    // the daily-goals version again and change nothing.
    base->AbstractPersonalEventConfig::ApplyOverrides(general);
    EXPECT_TRUE(config->IsDisabled);
    EXPECT_EQ(config->DurationSeconds, 60);
    ASSERT_EQ(config->Conditions.size(), 1u);
    // The list holds conditions by their base type, so the value is checked by writing it back to
    // JSON.
    EXPECT_EQ(FieldJson::Write(config->Conditions)[0]["RequiredTotalWins"], 9);

    // An unknown kind is an error, and the config keeps what it had.
    EXPECT_THROW(base->AbstractPersonalEventConfig::ApplyOverrides(json::parse(
                     R"({"IsDisabled": false, "Conditions": [{"$action": "add", "value": {"$type": "Anything"}}]})")),
                 FieldJsonError);
    // The failed override also carried IsDisabled false. That true remains shows that a list with
    // one bad entry leaves no partial change behind.
    EXPECT_TRUE(config->IsDisabled);
    EXPECT_EQ(config->Conditions.size(), 1u);
}

TEST_F(PersonalEventsTest, ParticipationCountsOnlyForTheExactConfigClass) {
    // A side quest derives from the quest class, but is not a quest for the quest provider.
    Meta()->PersonalEventsModel.ParticipatingEvents.push_back(Run(SideQuest, dayStart, dayEnd));
    std::optional<PersonalEventData> event;
    EXPECT_FALSE(Service<QuestEventDataProvider>().IsParticipating(event));
    // The type lookup goes to the quest provider, which finds a joined run of another class and
    // says no.
    EXPECT_FALSE(Events().IsParticipatingInEventType(typeid(QuestEventConfig)));
    // An event type without a registered provider is an error and not a plain "no", so a new event
    // class needs a provider before it is asked about.
    EXPECT_THROW(Events().IsParticipatingInEventType(typeid(SideQuestEventConfig)), std::out_of_range)
        << "no provider answers for side quests";
    // Quests and side quests are counted together here, unlike in the provider checks above.
    EXPECT_EQ(Events().GetAllEventConfigs().size(), 3u);
    // The quest provider is registered already; a second registration throws and does not replace
    // the first.
    EXPECT_THROW(Events().RegisterEventDataProvider(Service<QuestEventDataProvider>()), std::logic_error);

    // An entry whose config is gone counts for nobody.
    Meta()->PersonalEventsModel.ParticipatingEvents = {Run("0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f", dayStart, dayEnd)};
    // The id in the stored run resolves to no config. Such an entry can sit in an old save, and it
    // must be read as not participating without failing.
    EXPECT_FALSE(Service<QuestEventDataProvider>().IsParticipating(event));
}

TEST_F(PersonalEventsTest, TheDebugStartAndForcedEndIgnoreScheduleAndTime) {
    SetWallClock(dayStart);
    // Takes a config but no schedule, so the command has to make up the run by itself.
    auto& cheat = CheatForceStartPersonalEventCommandExtensions::GetCheatForceStartPersonalEventCommand(Commands(),
                                                                                                        Config(QuestA));
    cheat.Execute();
    ASSERT_EQ(Events().GetAllParticipatingEvents().size(), 1u);
    const PersonalEventData run = Events().GetAllParticipatingEvents()[0];
    // The wall clock reads 00:00 on 5 March, but the run starts at 22:00 on 4 March, the value of
    // the UTC clock.
    EXPECT_EQ(run.StartTime, VTTimestamp(VTTimestamp(clock->UtcNow()).ToDateTime())) << "the plain UTC time, without the offset";
    // The length is the config's DurationSeconds, as there is no scheduled end to take over.
    EXPECT_EQ(run.EndTime, run.StartTime + 3600s);
    EXPECT_EQ(Check(cheat), "Already participating in this event type");
    // The debug start leaves no start record, although the forced end below does write its record.
    // The two counts therefore need not match in the journal.
    EXPECT_TRUE(Records("PersonalEventStarted").empty());

    ForceEndPersonalEventCommandExtensions::ExecuteForceEndPersonalEventCommand(Commands(), Config(QuestA));
    EXPECT_TRUE(Events().GetAllParticipatingEvents().empty());
    const auto ended = Records("PersonalEventEnded");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0]["trigger"], "forced");
    // The forced end skips the time check but still requires a joined event.
    EXPECT_EQ(Check(ForceEndPersonalEventCommandExtensions::GetForceEndPersonalEventCommand(Commands(), Config(QuestA))),
              "Not participating in event.");
    EXPECT_EQ(Check(CheatForceStartPersonalEventCommandExtensions::GetCheatForceStartPersonalEventCommand(Commands(),
                                                                                                          nullptr)),
              "No event config provided");
}

TEST_F(PersonalEventsTest, AnEndForAConfigWhoseClassRunsUnderAnotherConfigRefusesAndTouchesNothing) {
    // QuestB is a quest too; the participating quest is QuestA's.
    SetWallClock(dayEnd + 1h);
    // Written straight into the save, so no start command and no start record is involved. The
    // clock is already an hour past the end, which rules out time as the cause of the refusal.
    Meta()->PersonalEventsModel.ParticipatingEvents.push_back(Run(QuestA, dayStart, dayEnd));
    std::shared_ptr<const EndPersonalEventCommand::Status> status;
    EXPECT_FALSE(End(QuestB).CanExecute(status, true));
    // The reason is empty here, so Check could not tell this refusal from permission; that is why
    // CanExecute is called directly.
    EXPECT_EQ(status->ReasonMessage, "");
    // Even the forced end compares the config and not just the class, so QuestA's run stays and
    // nothing is reported.
    ForceEndPersonalEventCommandExtensions::ExecuteForceEndPersonalEventCommand(Commands(), Config(QuestB));
    EXPECT_EQ(Events().GetAllParticipatingEvents().size(), 1u);
    EXPECT_TRUE(Records("PersonalEventEnded").empty());
}


// The back end's live events as the schedule: (config, start, end) in Unix seconds.
SatoriLiveEvent LiveEvent(const std::string& config, VTTimestamp start, VTTimestamp end) {
    // Writes the wall-clock time as if it were UTC, in whole seconds: 2024-03-05 00:00 becomes
    // "1709596800". No offset is taken off, because the schedule is read back as wall-clock times.
    auto seconds = [](VTTimestamp t) {
        return std::to_string(std::chrono::floor<std::chrono::seconds>(t.ToDateTime()).time_since_epoch().count());
    };
    // The config id travels inside the event's value, which is itself JSON text; start and end are
    // separate strings.
    return {json{{"config_uuid", config}}.dump(), seconds(start), seconds(end)};
}

TEST_F(PersonalEventsTest, TheScheduleIsReadFromTheLiveEvents) {
    int updates = 0;
    auto connection = personalEvents->ScheduleUpdated.Connect([&] { ++updates; });
    // The second id is written with hyphens on purpose, while the constant has none.
    satori->LocalBackend().SetLiveEvents({LiveEvent(QuestA, dayStart, dayEnd), LiveEvent("e3e3e3e3-e3e3-e3e3-e3e3-e3e3e3e3e3e3", dayStart, dayEnd)});

    personalEvents->FetchEventScheduleAsync();
    // A few frames, so that a request that had been sent would have had time to answer.
    Tick(3);
    EXPECT_FALSE(personalEvents->IsScheduleLoaded()) << "no session yet";
    EXPECT_EQ(personalEvents->BackendEvents(), nullptr);

    // Without this no session exists and a fetch ends without a schedule. The events set above are
    // kept by the back end and are found by the second fetch.
    satori->Connect();
    personalEvents->FetchEventScheduleAsync();
    Tick(3);
    ASSERT_TRUE(personalEvents->IsScheduleLoaded());
    // Counts both fetches: the one without a session must not announce an update.
    EXPECT_EQ(updates, 1);
    ASSERT_NE(personalEvents->BackendEvents(), nullptr);
    ASSERT_EQ(personalEvents->BackendEvents()->size(), 2u);
    EXPECT_EQ((*personalEvents->BackendEvents())[0], Run(QuestA, dayStart, dayEnd));
    EXPECT_EQ((*personalEvents->BackendEvents())[1].EventConfig.Id(), Guid::Parse(SideQuest)) << "any GUID form";
}

TEST_F(PersonalEventsTest, ALiveEventThatDoesNotReadIsLoggedAndTheOthersReplaceTheScheduleWhole) {
    // One fault to an entry: text that is not JSON, a missing config_uuid, an id that is no GUID,
    // a start that is no number, an end with a letter after its digits, and an end that is a
    // number but too large for a date.
    const std::vector<SatoriLiveEvent> bad = {
        {"not json", "0", "1"},
        {R"({"other": 1})", "0", "1"},
        {json{{"config_uuid", "zz"}}.dump(), "0", "1"},
        {json{{"config_uuid", QuestB}}.dump(), "soon", "1"},
        {json{{"config_uuid", QuestB}}.dump(), "0", "12x"},
        {json{{"config_uuid", QuestB}}.dump(), "0", "9223372036854775807"},  // past the year 9999
    };
    satori->Connect();
    // Loads a schedule with QuestB first. The later ones hold QuestA alone, so any remains of the
    // old list would be seen.
    satori->LocalBackend().SetLiveEvents({LiveEvent(QuestB, dayStart, dayEnd)});
    personalEvents->FetchEventScheduleAsync();
    Tick(3);
    ASSERT_TRUE(personalEvents->IsScheduleLoaded());
    for (const SatoriLiveEvent& event : bad) {
        SCOPED_TRACE(event.Value + " " + event.ActiveEndTimeSec);
        int updates = 0;
        auto connection = personalEvents->ScheduleUpdated.Connect([&] { ++updates; });
        // The unreadable event comes with two good ones. Skipping it must leave exactly those two,
        // in their order.
        satori->LocalBackend().SetLiveEvents({LiveEvent(QuestA, dayStart, dayEnd), LiveEvent(QuestA, dayEnd, dayEnd + 24h), event});
        // Otherwise the line logged for an earlier entry would satisfy the check below.
        console.Clear();
        personalEvents->FetchEventScheduleAsync();
        Tick(3);
        EXPECT_TRUE(personalEvents->IsScheduleLoaded());
        // One announcement for the whole list, not one for each event read.
        EXPECT_EQ(updates, 1);
        ASSERT_NE(personalEvents->BackendEvents(), nullptr);
        EXPECT_EQ(*personalEvents->BackendEvents(),
                  (std::vector<PersonalEventData>{Run(QuestA, dayStart, dayEnd), Run(QuestA, dayEnd, dayEnd + 24h)}))
            << "the earlier schedule is gone";
        EXPECT_TRUE(console.Contains("[PersonalEvents] FetchEventScheduleAsync skipped a live event: "));
    }
}

// Passes every request to the local client and keeps the live-event requests' arguments.
class PersonalEventsSpyClient final : public ILiveOpsClient {
public:
    // The window is kept as it is sent: the numbers of past and future runs, and start and end as
    // Unix seconds in text form.
    struct LiveEventsRequest {
        std::int32_t past, future;
        std::string start, end;
    };
    // The request list is shared, since the client is handed over to the service while the test
    // goes on reading what was recorded.
    PersonalEventsSpyClient(std::shared_ptr<ILiveOpsClient> inner, std::shared_ptr<std::vector<LiveEventsRequest>> requests)
        : _inner(std::move(inner)), _requests(std::move(requests)) {}

    void SetTimeout(std::int32_t seconds) override { _inner->SetTimeout(seconds); }
    void SetRetryPolicy(std::shared_ptr<const ExponentialBackoffAndJitter> policy) override { _inner->SetRetryPolicy(std::move(policy)); }
    std::optional<LiveOpsSession> RestoreSession(const std::string& authToken, const std::string& refreshToken) override {
        return _inner->RestoreSession(authToken, refreshToken);
    }
    engine::Task<LiveOpsSession> AuthenticateAsync(std::string id, Properties defaultProperties) override {
        return _inner->AuthenticateAsync(std::move(id), std::move(defaultProperties));
    }
    engine::Task<LiveOpsSession> SessionRefreshAsync(LiveOpsSession session) override { return _inner->SessionRefreshAsync(std::move(session)); }
    engine::Task<void> SessionLogoutAsync(LiveOpsSession session) override { return _inner->SessionLogoutAsync(std::move(session)); }
    engine::Task<std::vector<RemoteConfigFlag>> GetFlagsAsync(LiveOpsSession session) override { return _inner->GetFlagsAsync(std::move(session)); }
    engine::Task<std::vector<SatoriLiveEvent>> GetLiveEventsAsync(LiveOpsSession session, std::int32_t pastRunCount, std::int32_t futureRunCount,
                                                                  std::string startTimeSec, std::string endTimeSec) override {
        // Has to come before the forwarding call, which moves the two time strings away.
        _requests->push_back({pastRunCount, futureRunCount, startTimeSec, endTimeSec});
        return _inner->GetLiveEventsAsync(std::move(session), pastRunCount, futureRunCount, std::move(startTimeSec), std::move(endTimeSec));
    }
    engine::Task<void> EventsAsync(LiveOpsSession session, std::vector<SatoriEvent> events) override {
        return _inner->EventsAsync(std::move(session), std::move(events));
    }
    engine::Task<void> UpdatePropertiesAsync(LiveOpsSession session, Properties defaultProperties, Properties customProperties,
                                             bool recompute) override {
        return _inner->UpdatePropertiesAsync(std::move(session), std::move(defaultProperties), std::move(customProperties), recompute);
    }
    engine::Task<std::optional<std::vector<SatoriExperiment>>> GetAllExperimentsAsync(LiveOpsSession session) override {
        return _inner->GetAllExperimentsAsync(std::move(session));
    }

private:
    std::shared_ptr<ILiveOpsClient> _inner;
    std::shared_ptr<std::vector<LiveEventsRequest>> _requests;
};

TEST_F(PersonalEventsTest, TheFetchAsksForThreeDaysAroundTheClockOnceAtATime) {
    auto requests = std::make_shared<std::vector<PersonalEventsSpyClient::LiveEventsRequest>>();
    // Set before Connect, so that the session and all later requests go through the spy.
    satori->SetClientFactory([this, requests](const BuildProperties::SatoriConfiguration& connection) {
        return std::make_shared<PersonalEventsSpyClient>(
            std::make_shared<LocalLiveOpsClient>(connection, satori->LocalBackend().shared_from_this()), requests);
    });
    satori->Connect();
    // Two runs of one live event: two entries of the one config.
    satori->LocalBackend().SetLiveEvents({LiveEvent(QuestA, dayStart, dayEnd), LiveEvent(QuestA, dayEnd, dayEnd + 24h)});
    // Noon on 1 March 2024, chosen so that the day before falls on the leap day and a fixed month
    // length would be noticed.
    clock->SetUtcNow(std::chrono::sys_days{std::chrono::year{2024} / 3 / 1} + 12h);

    // Still waiting for its answer when the second call comes, as no frame has passed.
    auto first = personalEvents->FetchEventScheduleAsync();
    auto second = personalEvents->FetchEventScheduleAsync();
    // The second task completes without a request of its own, so its completion does not mean that
    // a schedule is there; the first task has to be awaited for that.
    EXPECT_TRUE(second.IsCompleted()) << "a fetch during a fetch completes at once";
    EXPECT_FALSE(first.IsCompleted());
    Tick(3);
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    // Asked of the back end, beside the spy's own list, so a request that went around the spy
    // would be found too.
    EXPECT_EQ(satori->LocalBackend().Requests(LiveOpsOperation::GetLiveEvents), 1);
    ASSERT_EQ(requests->size(), 1u);
    const auto unix = [](std::chrono::sys_days day) { return std::to_string(std::chrono::sys_seconds(day).time_since_epoch().count()); };
    // The window runs from 29 February 00:00 to 3 March 00:00, three full days with the current
    // one in the middle.
    EXPECT_EQ((*requests)[0].start, unix(std::chrono::year{2024} / 2 / 29)) << "from 00:00 UTC the day before";
    EXPECT_EQ((*requests)[0].end, unix(std::chrono::year{2024} / 3 / 3)) << "to 00:00 UTC the day after tomorrow";
    EXPECT_EQ((*requests)[0].past, 3);
    EXPECT_EQ((*requests)[0].future, 20);
    ASSERT_NE(personalEvents->BackendEvents(), nullptr);
    EXPECT_EQ(*personalEvents->BackendEvents(),
              (std::vector<PersonalEventData>{Run(QuestA, dayStart, dayEnd), Run(QuestA, dayEnd, dayEnd + 24h)}));

    // Once it has ended, the next call fetches again.
    personalEvents->FetchEventScheduleAsync();
    Tick(3);
    // Shows that the mark of a running fetch is cleared at the end; if it stayed set, this call
    // would also complete without a request.
    EXPECT_EQ(requests->size(), 2u);
}

TEST_F(PersonalEventsTest, AFailedRequestIsLoggedByItsKindAndLeavesTheScheduleUnloaded) {
    using Kind = LiveOpsFault::Kind;
    struct Case {
        const char* name;
        LiveOpsFault fault;
        // A standing fault meets every attempt, a planned one is used up by a single attempt.
        // Used-up retries need the standing kind, because the client repeats a failed connection
        // and would succeed on the second try.
        bool standing;
        std::string line;
    };
    // The logged text depends on the kind of failure. A cancelled request shares the wording of
    // used-up retries, but its inner part stays empty because no earlier error lies behind it.
    const std::vector<Case> cases = {
        {"error response", {Kind::ErrorResponse, 500, 13, "Internal error"}, false,
         "[PersonalEvents] FetchEventScheduleAsync HTTP 500: getLiveEvents: Internal error"},
        {"time-out", {Kind::Never}, false, "[PersonalEvents] FetchEventScheduleAsync timed out: getLiveEvents: no answer within 10 s"},
        {"used-up retries", {Kind::Transport}, true,
         "[PersonalEvents] FetchEventScheduleAsync exhausted retries: getLiveEvents: gave up after 5 retries | inner: "
         "getLiveEvents: the connection to the back end failed"},
        {"cancelled", {Kind::Cancel}, false,
         "[PersonalEvents] FetchEventScheduleAsync exhausted retries: getLiveEvents: the request was cancelled | inner: "},
    };
    satori->Connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int updates = 0;
        auto connection = personalEvents->ScheduleUpdated.Connect([&] { ++updates; });
        // The back end has a good event ready in each case, so an unloaded schedule can come from
        // nothing but the fault.
        satori->LocalBackend().SetLiveEvents({LiveEvent(QuestA, dayStart, dayEnd)});
        if (c.standing)
            satori->LocalBackend().SetStandingFault(LiveOpsOperation::GetLiveEvents, c.fault);
        else
            satori->LocalBackend().PlanFaults(LiveOpsOperation::GetLiveEvents, {c.fault});
        console.Clear();
        auto fetch = personalEvents->FetchEventScheduleAsync();
        // The time-out and the waits between retries pass in game frames, so the loop ticks until
        // the fetch is done. The limit of 7200 frames turns a fetch that never ends into a failed
        // check instead of a hanging test.
        for (int frame = 0; frame < 120 * 60 && !fetch.IsCompleted(); ++frame) Tick();
        // The task succeeds even when the request failed, so callers learn of the failure from
        // IsScheduleLoaded and not from an exception.
        ASSERT_TRUE(fetch.IsCompletedSuccessfully()) << "nothing escapes the fetch";
        EXPECT_FALSE(personalEvents->IsScheduleLoaded()) << "the main menu fetches again";
        EXPECT_EQ(personalEvents->BackendEvents(), nullptr);
        EXPECT_EQ(updates, 0);
        EXPECT_TRUE(console.Contains(c.line)) << (console.Lines().empty() ? std::string() : console.Lines().back().text);
        // Lifts the standing fault before the next round and the final fetch; where none was set,
        // this changes nothing.
        satori->LocalBackend().SetStandingFault(LiveOpsOperation::GetLiveEvents, std::nullopt);
    }

    // The next fetch reads the schedule.
    personalEvents->FetchEventScheduleAsync();
    Tick(3);
    // After four failures in a row the service still fetches, so a failure does not leave it
    // marked as busy.
    EXPECT_TRUE(personalEvents->IsScheduleLoaded());
    ASSERT_NE(personalEvents->BackendEvents(), nullptr);
    EXPECT_EQ(personalEvents->BackendEvents()->size(), 1u);
}

TEST_F(PersonalEventsTest, TakingPartEndsAFinishedEventAndJoinsTheNextTheScheduleAllows) {
    satori->Connect();
    // The disabled QuestB comes first, to show that a refused entry does not stop the search.
    // Between the two QuestA runs lies a gap of one hour, used further down.
    satori->LocalBackend().SetLiveEvents({LiveEvent(QuestB, dayStart, dayEnd), LiveEvent(QuestA, dayStart, dayEnd),
                           LiveEvent(QuestA, dayEnd + 1h, dayEnd + 24h)});
    EXPECT_EQ(personalEvents->ParticipateInNextEvent(), std::nullopt) << "no schedule yet";
    personalEvents->FetchEventScheduleAsync();
    Tick(3);

    SetWallClock(dayStart + 1h);
    // An active quest is in the schedule, but a filter for the derived class does not match the
    // quest class itself.
    EXPECT_EQ(personalEvents->ParticipateInNextEvent(typeid(SideQuestEventConfig)), std::nullopt)
        << "only configs of exactly the filter's class";
    const auto joined = personalEvents->ParticipateInNextEvent(typeid(QuestEventConfig));
    ASSERT_TRUE(joined.has_value()) << "QuestB is disabled, QuestA is joined";
    EXPECT_EQ(joined->Status.EventData, Run(QuestA, dayStart, dayEnd));
    // The second quest config is no way round the limit: participation is counted by class, and
    // both quests share one.
    EXPECT_EQ(personalEvents->ParticipateInNextEvent(), std::nullopt) << "one quest at a time";
    EXPECT_EQ(personalEvents->TryEndingNextEvent(), std::nullopt) << "not over yet";

    // Between the runs: the finished one ends and nothing is joined.
    SetWallClock(dayEnd + 30min);
    // One call does both steps, first ending what is over and then looking for a run to join. At
    // 00:30 the next run is still half an hour away, so the answer is empty although an event was
    // ended.
    EXPECT_EQ(personalEvents->ParticipateInNextEvent(), std::nullopt);
    EXPECT_TRUE(Events().GetAllParticipatingEvents().empty());
    EXPECT_EQ(Records("PersonalEventEnded").size(), 1u);

    SetWallClock(dayEnd + 2h);
    const auto next = personalEvents->ParticipateInNextEvent();
    ASSERT_TRUE(next.has_value());
    // At 02:00 the later run is active, and the same config can be joined again because its first
    // run has left the save.
    EXPECT_EQ(next->Status.EventData, Run(QuestA, dayEnd + 1h, dayEnd + 24h));
}

}  // namespace
}  // namespace parlor
