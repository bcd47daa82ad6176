/*
 * Runs the boot scene from an empty or prepared data folder to the main menu and checks the
 * outcome: services started, failures contained, saved time values corrected, and reports, red
 * dots and event schedules in the right place. Each boot test prepares the disk or assets first,
 * then builds the scene, then scripts the SDKs, and only then runs the frames. Results are read
 * from the live services, from crash reports and breadcrumbs, or from the journal and preferences
 * files under the shared data folder. Writes and reports lag behind the frame that causes them,
 * which is why many checks follow a few ticks or a flush. The last test needs no scene and checks
 * only how device texts are read.
 */
#include "Game/Modules/Main/BootGameState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/Main/BootScene.h"
#include "Game/Modules/DailyGoalsEvent/DGEEventConfigConstants.h"
#include "Game/Modules/Lives/LivesDataProvider.h"
#include "Game/Modules/Main/MainMenuGameState.h"
#include "Game/Modules/Mastery/MasteryDataProvider.h"
#include "Game/Modules/PersonalEvents/GeneralPersonalEventDataProvider.h"
#include "Game/Modules/RedDot/AddRedDotCommand.h"
#include "Game/Modules/RedDot/RedDotDataProvider.h"
#include "Game/Modules/RedDot/RedDotIds.h"
#include "Services/AdjustService/AdjustService.h"
#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/AnalyticsService/Wrappers/IAnalyticsWrapper.h"
#include "Schemas/Interfaces/IGeneratedDataSchema.h"
#include "Services/CommandService/CommandService.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/DateService/DateService.h"
#include "Services/FacebookService/FacebookService.h"
#include "Services/FirebaseService/FirebaseService.h"
#include "Services/GameStateService/GameStateService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Services/PersonalEventsService/PersonalEventsService.h"
#include "Services/Satori/LiveOpsFault.h"
#include "Services/Satori/LiveOpsOperation.h"
#include "Services/Satori/LocalLiveOpsBackend.h"
#include "Services/Satori/SatoriService.h"
#include "Ui/Screens/BootScreenPresenter.h"
#include "Utilities/MainThreadHelper.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SystemClock.h"
#include "engine/storage/PreferencesStore.h"
#include "Services/StorageService/IStorageService.h"
#include "Services/StorageService/PrefsStorageService.h"
#include "support/AnalyticsJournal.h"
#include "support/BootSceneFixture.h"
#include "support/RecordingAnalyticsService.h"
#include "support/TempAssetFolder.h"

namespace parlor::bootgamestatetest {

using namespace std::chrono_literals;

using BootTest = test::BootSceneTest;

TEST_F(BootTest, TheSequenceCreatesASaveAndHandsOverToTheMainMenu) {
    Build();
    EXPECT_LT(RunToMainMenu(), 1.0);
    EXPECT_TRUE(Find<IModelContainerService>().IsMetaContainerLoaded());
    EXPECT_FALSE(Find<BootScreenPresenter>().IsScreenShown());
    EXPECT_FALSE(Find<BootScreenPresenter>().StartupError());
    EXPECT_TRUE(Find<FacebookService>().IsInitialized());
    EXPECT_TRUE(Find<AdjustService>().IsStarted());
    EXPECT_TRUE(Find<PersonalEventsService>().IsScheduleLoaded());
    EXPECT_TRUE(Reports(BootGameState::StepSkippedTitle).empty());
    // The crash SDK became ready with the app-analytics set-up, and what came before reached it.
    auto& crash = Find<CrashlyticsService>();
    EXPECT_TRUE(crash.IsFirebaseReady());
    const auto crumbs = crash.Breadcrumbs();
    EXPECT_NE(std::find(crumbs.begin(), crumbs.end(), "State: Boot"), crumbs.end());
    EXPECT_NE(std::find(crumbs.begin(), crumbs.end(), "Crashlytics initialized"), crumbs.end());
    EXPECT_EQ(crash.CustomKeys().at("game_state"), "Main");
    // The state remains registered after the boot has left it, so its transition rules can still
    // be asked for here.
    auto boot = std::dynamic_pointer_cast<BootGameState>(Find<GameStateService>().GetState(GameStateType::Boot));
    ASSERT_TRUE(boot);
    EXPECT_TRUE(boot->IsInitialized());
    EXPECT_FALSE(boot->CanTransitionTo(GameStateType::Boot));
    EXPECT_TRUE(boot->CanTransitionTo(GameStateType::Main));
}

TEST_F(BootTest, SdksThatNeverAnswerAreSkippedWithinTheirBoundedWaits) {
    Build();
    // Two services stay silent at once, so the time limit below has to hold for the sum of both
    // waits and not for just one of them.
    Find<FacebookService>().Sdk().ScriptInit(SocialSdk::InitAnswer::Never);
    Find<SatoriService>().LocalBackend().SetAnswerDelay(std::nullopt);
    double took = RunToMainMenu(20);
    // The remote-config wait and the social SDK's, each bounded, and nothing else.
    EXPECT_LT(took, BootGameState::RemoteConfigNetworkTimeout + BootGameState::SdkWaitTimeout + 1.0);
    EXPECT_EQ(Find<GameStateService>().CurrentState(), GameStateType::Main);
    // Only the social set-up counts as a skipped step. The remote-config time-out is not reported
    // as one; it leaves the breadcrumbs checked below.
    auto skipped = Reports(BootGameState::StepSkippedTitle);
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_NE(skipped[0].find("FacebookSetup"), std::string::npos) << skipped[0];
    const auto& breadcrumbs = Find<CrashlyticsService>().Breadcrumbs();
    EXPECT_NE(std::find(breadcrumbs.begin(), breadcrumbs.end(), "RemoteConfigService timed out."), breadcrumbs.end());
    EXPECT_NE(std::find(breadcrumbs.begin(), breadcrumbs.end(), "Remote Config Storage empty"), breadcrumbs.end());
}

TEST_F(BootTest, AFailureTheGameCannotRunWithoutShowsTheErrorStateInsteadOfHanging) {
    assets.Write("Catalog/catalog.json", R"({"entries":[]})");  // no start config: a required config is missing
    Build(assets.Root());
    // The argument limits the run to two seconds, so a result of at least 2.0 means that the menu
    // was not reached within them.
    EXPECT_GE(RunToMainMenu(2), 2.0);
    EXPECT_EQ(Find<GameStateService>().CurrentState(), GameStateType::Boot);
    auto& screen = Find<BootScreenPresenter>();
    ASSERT_TRUE(screen.StartupError());
    EXPECT_EQ(*screen.StartupError(), "RequiredConfigMissingError");
    EXPECT_EQ(Reports(BootGameState::BootFailedTitle).size(), 1u);
    // The failed boot must also refuse the way to the menu, or the game could go on without the
    // config it needs.
    EXPECT_FALSE(Find<GameStateService>().CanTransitionTo(GameStateType::Main));
}

// Stores `save` as the meta container the boot finds.
void StoreSave(const std::filesystem::path& data, const GameMetaModelContainer& save) {
    nlohmann::json json;
    save.ToJson(json);
    engine::PreferencesStore store(data);
    // The container is stored as a JSON text inside a string entry, under the key that the booted
    // game uses for its own save.
    store.SetString("Container_GameMetaModelContainer", json.dump());
    // Puts the entry on disk before the game exists. Callers must therefore do this before they
    // run the boot, which reads the container from the same folder.
    store.Save();
}

TEST_F(BootTest, ASaveAheadOfTheClockSetsTheTimeShiftSoGameTimeResumesThere) {
    const auto saved = clock->UtcNow() + 90min;
    GameMetaModelContainer save;
    save.SaveTimestamp = VTTimestamp(saved);
    StoreSave(data.Root(), save);
    Build();
    RunToMainMenu();
    auto& date = Find<DateService>();
    // The save lies 90 minutes ahead of the device clock, so exactly those 90 minutes become the
    // offset. With the clock at 10:00 and a save from 11:30, game time resumes at 11:30 instead of
    // running behind the save.
    EXPECT_EQ(date.DebugTimeOffset(), std::chrono::duration_cast<VTTimestamp::Ticks>(90min));
    // Not an equality, because game time may already have moved on during the frames of the boot.
    EXPECT_GE(date.UtcNow(), VTTimestamp(saved).ToDateTime());
}

// A regeneration stamp years ahead would hold every life back until then ("1825d"): it starts
// now instead, so the next life comes one interval later.
TEST_F(BootTest, ALivesStampAheadOfTheClockIsClampedToIt) {
    GameMetaModelContainer save;
    // The save itself is stamped with the current time, so no time shift as in the test before
    // comes into play and only the lives stamp is ahead.
    save.SaveTimestamp = VTTimestamp(clock->UtcNow());
    save.LivesModel.LifeCreationStartedTimestamp = VTTimestamp(clock->UtcNow() + std::chrono::days(5 * 365));
    StoreSave(data.Root(), save);
    Build();
    RunToMainMenu();
    auto& lives = ServiceLocator::Global().Get<LivesDataProvider>();
    // The player must be out of lives for the wait below to mean anything; with full lives there
    // would be no next life to wait for.
    EXPECT_EQ(lives.GetCurrentLives(), 0);
    const auto next = lives.GetTimeUntilNextLife();
    ASSERT_TRUE(next.has_value());
    // Left as it was, the stamp would make this wait at least 1825 days (5 * 365). Once clamped,
    // it is one regeneration interval at most.
    EXPECT_LE(*next, std::chrono::seconds(lives.GetRegenerationIntervalSeconds()));
}

// The counterpart of the test with the save ahead: no container is stored beforehand, so the boot
// creates one, and its fresh timestamp must not be taken for a shift.
TEST_F(BootTest, OnAFirstRunTheNewSaveLeavesTheClockUnshifted) {
    Build();
    RunToMainMenu();
    EXPECT_EQ(Find<DateService>().DebugTimeOffset(), VTTimestamp::Ticks::zero());
}

TEST_F(BootTest, TheMainMenuReportsIdentitiesOncePerRunAndGivesUpOnSilentSdksAfterItsTimeOut) {
    Build();
    // Has to follow the build, which creates the service, and precede the run, in which the SDK is
    // asked for its ids.
    Find<AdjustService>().Sdk().SetAnswersIds(false);  // the attribution SDK never answers
    Find<SatoriService>().LocalBackend().SetExperiments(std::vector<SatoriExperiment>{{"exp_a", "variant_b"}});
    RunToMainMenu();
    // Reads the whole journal again on each call and keeps only the records of this one event, so
    // the size of the result is the number of reports so far in this data folder.
    auto events = [&] {
        std::vector<nlohmann::json> found;
        for (nlohmann::json& e : ::parlor::test::JournalLines(data.Root())) {
            if (e["name"] == "UserIdentified") found.push_back(e["record"]);
        }
        return found;
    };
    // The silent SDK holds the report back: none may be there after the first 120 frames, and one
    // must be there after 240. The time-out therefore has to fall in the second half, and changing
    // it means changing these counts.
    Tick(60 * 2);
    EXPECT_TRUE(events().empty()) << "sent before the time-out";
    Tick(60 * 2);
    auto sent = events();
    ASSERT_EQ(sent.size(), 1u);
    // Ids that never came are left out: the record takes no empty id.
    EXPECT_FALSE(sent[0].contains("adjust_adid"));
    EXPECT_FALSE(sent[0].contains("google_ad_id"));
    // This SDK did answer, so its id is in the record even though the attribution ids are missing:
    // one silent SDK does not cost the others their place.
    EXPECT_FALSE(sent[0]["firebase_app_instance_id"].get<std::string>().empty());
    EXPECT_EQ(sent[0]["satori_experiments"], nlohmann::json::parse(R"([{"experiment_id":"exp_a","variant":"variant_b"}])"));
    // Ties the report to the running session, so that it can be joined with the session's other
    // events.
    EXPECT_EQ(sent[0]["session_id"], Find<AnalyticsService>().SessionId());
    EXPECT_FALSE(sent[0]["satori_player_id"].get<std::string>().empty());

    // Back to the main menu from a game: no second report.
    auto& states = Find<GameStateService>();
    // The change runs over several frames and its task is not awaited, so the ticks after it carry
    // it out.
    states.ChangeState(GameStateType::Game_LiquidSort).Forget();
    Tick(30);
    states.ChangeState(GameStateType::Main).Forget();
    // As many frames as the first report needed in total, so a second one would have had time to
    // appear.
    Tick(60 * 4);
    EXPECT_EQ(states.CurrentState(), GameStateType::Main);
    EXPECT_EQ(events().size(), 1u);
}

// An analytics adapter whose provider cannot start: the others start, and so does the session.
class BootFailingInitWrapper final : public IAnalyticsWrapper {
public:
    explicit BootFailingInitWrapper(int& reports) : _reports(reports) {}
    std::string GetWrapperName() const override { return "Failing"; }
    // Custom and typed events raise the counter, as the boot reports events of these two kinds.
    // The resource, progression and ad callbacks are left empty and would go unnoticed by the
    // test.
    void TrackCustomEvent(const std::string&, std::optional<float>, nlohmann::json&) override { ++_reports; }
    void TrackResourceEvent(IAnalyticsService::ResourceFlow, const std::string&, float, const std::string&, const std::string&,
                            nlohmann::json&) override {}
    void TrackProgressionEvent(IAnalyticsService::ProgressionStatus, const std::string&, const std::string&, const std::string&,
                               std::int32_t, std::int32_t, nlohmann::json&) override {}
    void TrackEvent(const IGeneratedDataSchema&, const IGeneratedDataSchema&) override { ++_reports; }
    void TrackAdImpression(const std::string&, const std::string&, const std::string&, const std::string&, const std::string&,
                           double) override {}
    // Throws from the start itself, so the service has to contain the exception for the remaining
    // adapters to get their turn.
    void Init() override { throw std::runtime_error("provider SDK missing"); }

private:
    // A reference to a counter in the test, because the wrapper is handed over to the service and
    // the test keeps no pointer to it.
    int& _reports;
};

TEST_F(BootTest, AnAnalyticsAdapterThatCannotStartCostsOnlyItselfAndRecordsCarryTheStateTheyWereReportedIn) {
    Build();
    int firstReports = 0;
    // Position 0 puts the failing adapter ahead of the others. If its exception escaped, the
    // adapters behind it would not be started, which the journal check below would show.
    Find<AnalyticsService>().InsertWrapper(0, std::make_unique<BootFailingInitWrapper>(firstReports));
    RunToMainMenu();
    Tick();  // the last reports are delivered at the next drain

    const auto initFailures = Reports(AnalyticsService::WrapperInitFailedTitle);
    // One report for the one failed start, and it carries the text of the exception so that the
    // cause can be found.
    ASSERT_EQ(initFailures.size(), 1u);
    EXPECT_NE(initFailures[0].find("provider SDK missing"), std::string::npos) << initFailures[0];
    EXPECT_TRUE(Reports(BootGameState::StepSkippedTitle).empty()) << "no boot step failed";
    EXPECT_EQ(test::JournalEvents(data.Root(), "app_launch_started").size(), 1u) << "the journal still starts";
    // The empty default makes a missing key and an empty id look alike, so the check passes only
    // if a session id was really stored.
    EXPECT_FALSE(ServiceLocator::Global().Get<IStorageService>().Get<std::string>(AnalyticsService::CheckpointSessionIdKey, "").empty())
        << "the session started";
    EXPECT_EQ(firstReports, 0) << "an adapter whose provider never started receives nothing";

    // Leaving Boot is reported as Boot's, though the main menu is current when the queue drains.
    const auto exited = test::JournalEvents(data.Root(), "GameStateExited");
    ASSERT_FALSE(exited.empty());
    EXPECT_EQ(exited[0]["record"]["game_state"], "Boot");
    // The state is checked in the metadata as well as in the record. The metadata must be fixed
    // when the event is reported; filled in at delivery, it would read "Main".
    EXPECT_EQ(exited[0]["metadata"]["game_state"], "Boot");
    const auto entered = test::JournalEvents(data.Root(), "GameStateEntered");
    ASSERT_FALSE(entered.empty());
    EXPECT_EQ(entered.back()["metadata"]["game_state"], "Main");
}

TEST_F(BootTest, MasteryAndRedDotsAreLiveInTheBootedGame) {
    Build();
    RunToMainMenu();
    auto& locator = ServiceLocator::Global();
    auto& mastery = locator.Get<MasteryDataProvider>();
    // Starts at -1, which is no valid rank, so the 0 expected below can only have been written by
    // the call.
    std::int32_t rank = -1;
    const MasteryProgressionEntry* badge = mastery.GetCurrentlyUnlockedBadge(MiniGameType::TableSort, rank);
    ASSERT_NE(badge, nullptr) << "the shipped mini-games name their ladder";
    EXPECT_EQ(rank, 0);
    EXPECT_FALSE(mastery.GetGameMasteries().empty());

    auto& commands = locator.Get<CommandService>();
    // The id built here is the path "profile.mastery_badges.1.TableSort", as the saved entries
    // below show. A dot on such a path also counts for its ancestors, so the profile shows 1
    // although nothing was added to it directly.
    AddRedDotCommandExtensions::ExecuteAddRedDotCommand(commands, RedDotIds::MasteryBadge(1, "TableSort"));
    EXPECT_EQ(locator.Get<RedDotDataProvider>().RedDotCount(RedDotIds::Profile), 1);
    // The second store opened below reads from disk, so the pending write must be finished first
    // or it would see the older container.
    ASSERT_TRUE(Find<PrefsStorageService>().Flush());
    engine::PreferencesStore store(data.Root());
    // The "{}" default keeps the parse valid if the key is missing; the comparison then fails
    // instead of the parse throwing.
    const auto saved = nlohmann::json::parse(store.GetString("Container_GameMetaModelContainer", "{}"));
    EXPECT_EQ(saved["RedDotModel"]["Entries"], nlohmann::json({"profile.mastery_badges.1.TableSort"}));
}

// The red dots of the saved meta container in one version of the preferences file.
std::vector<std::string> SavedRedDots(const std::filesystem::path& file) {
    // Two parses are needed: the file is JSON, and the container inside it is a string that holds
    // JSON again. The result is sorted so that comparisons do not depend on the order of adding. A
    // missing or incomplete file makes the parse throw, which fails the calling test.
    std::ifstream in(file);
    const auto prefs = nlohmann::json::parse(in);
    const auto meta = nlohmann::json::parse(prefs["entries"]["Container_GameMetaModelContainer"]["v"].get<std::string>());
    auto dots = meta["RedDotModel"]["Entries"].get<std::vector<std::string>>();
    std::sort(dots.begin(), dots.end());
    return dots;
}

// The disk is written off the frame: the chains of one frame reach it as one write (the version
// before it, kept as the backup, is the one from before the burst), and quitting writes the
// newest chain without another frame.
TEST_F(BootTest, TheChainsOfOneFrameAreWrittenOnceAndQuittingWritesTheNewest) {
    Build();
    RunToMainMenu();
    Tick(5);  // the main menu's own answers (the profile-name stamp) come in first
    // Leaves no write pending, so that the file read next is a true baseline and the burst alone
    // causes the following write.
    ASSERT_TRUE(Find<PrefsStorageService>().Flush());
    const std::filesystem::path file = data.Root() / engine::PreferencesStore::FileName;
    const std::vector<std::string> before = SavedRedDots(file);
    auto& commands = ServiceLocator::Global().Get<CommandService>();
    std::vector<std::string> burst = {RedDotIds::MasteryBadge(1, "TableSort"), RedDotIds::MasteryBadge(2, "TableSort"),
                                      RedDotIds::MasteryBadge(3, "TableSort")};
    for (const auto& id : burst) AddRedDotCommandExtensions::ExecuteAddRedDotCommand(commands, id);
    // No frame has run since the burst, so the file must be unchanged. A difference here means
    // that a command went to disk directly and would hold up the frame.
    EXPECT_EQ(SavedRedDots(file), before) << "a chain wrote on the frame's thread";

    // One frame lets the chains of the burst be collected and handed over for writing; the flush
    // then waits until they are on disk.
    Tick();
    ASSERT_TRUE(Find<PrefsStorageService>().Flush());
    std::vector<std::string> after = before;
    // The expected state is the baseline plus the three new ids, sorted the same way as the helper
    // sorts what it reads.
    after.insert(after.end(), burst.begin(), burst.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(SavedRedDots(file), after);
    // The backup tells the number of writes. With one write it equals the baseline; with one write
    // for each chain it would already hold the dots 1 and 2, being the version before the third
    // write.
    EXPECT_EQ(SavedRedDots(data.Root() / "prefs.json.bak"), before) << "the burst was written more than once";

    const std::string last = RedDotIds::MasteryBadge(4, "TableSort");
    AddRedDotCommandExtensions::ExecuteAddRedDotCommand(commands, last);
    // No tick or flush follows the last chain, so if its dot is in the file, the shutdown has
    // written it. The scene root is cleared before the engine goes, so that no pointer into it
    // remains.
    root = nullptr;
    engine.reset();  // quitting
    after.push_back(last);
    std::sort(after.begin(), after.end());
    EXPECT_EQ(SavedRedDots(file), after);
}

TEST_F(BootTest, TheMainMenuReadsThePersonalEventScheduleFromTheLiveEvents) {
    Build();
    // A live event of a config the game does not ship: scheduled, but nothing to join.
    Find<SatoriService>().LocalBackend().SetLiveEvents(
        {{R"({"config_uuid": "0123456789abcdef0123456789abcdef"})", "1709251200", "1709337600"}});
    RunToMainMenu();
    Tick(5);
    auto& personalEvents = Find<PersonalEventsService>();
    ASSERT_TRUE(personalEvents.IsScheduleLoaded());
    ASSERT_NE(personalEvents.BackendEvents(), nullptr);
    // After it, the stand-in back end's daily runs of the shipped daily-goals event.
    ASSERT_EQ(personalEvents.BackendEvents()->size(), 4u);
    EXPECT_EQ(personalEvents.BackendEvents()->front().StartTime, VTTimestamp(std::chrono::sys_seconds(1709251200s)));
    auto& events = ServiceLocator::Global().Get<GeneralPersonalEventDataProvider>();
    ASSERT_EQ(events.GetAllParticipatingEvents().size(), 1u) << "only the daily-goals event is joined";
    // The joined event must not be the one with the unknown config: the schedule may list it, but
    // there is nothing to play behind it.
    EXPECT_NE(events.GetAllParticipatingEvents()[0].EventConfig.Id(), Guid::Parse("0123456789abcdef0123456789abcdef"));
    EXPECT_EQ(events.UtcOffsetSeconds(), 3600) << "the device's offset when the save was created";
}

// The live events fail while the first main menu is entered: nothing is joined and the schedule
// stays unloaded, so the next entry fetches again and the player joins the daily-goals event.
TEST_F(BootTest, LiveEventsThatFailAtTheFirstMenuEntryAreFetchedAgainAtTheNext) {
    Build();
    auto& backend = Find<SatoriService>().LocalBackend();
    // A standing fault hits every request of this operation until it is cleared, so retries during
    // the first entry fail as well. Other operations still answer, and the boot ends within its
    // normal time.
    backend.SetStandingFault(LiveOpsOperation::GetLiveEvents, LiveOpsFault{LiveOpsFault::Kind::ErrorResponse, 500, 13, "Internal error"});
    ASSERT_LT(RunToMainMenu(), 5.0);
    Tick(30);
    auto& personalEvents = Find<PersonalEventsService>();
    auto& events = ServiceLocator::Global().Get<GeneralPersonalEventDataProvider>();
    EXPECT_FALSE(personalEvents.IsScheduleLoaded());
    EXPECT_TRUE(events.GetAllParticipatingEvents().empty());
    // Taken as a base because the number of attempts in the first entry is not fixed; later only
    // the difference counts.
    const int failedRequests = backend.Requests(LiveOpsOperation::GetLiveEvents);
    EXPECT_GE(failedRequests, 1);

    backend.SetStandingFault(LiveOpsOperation::GetLiveEvents, std::nullopt);
    auto& states = Find<GameStateService>();
    // Leaves for a mini-game and comes back, since only a fresh entry to the menu triggers the
    // fetch again.
    for (GameStateType state : {GameStateType::Game_LiquidSort, GameStateType::Main}) {
        states.ChangeState(state).Forget();
        // Waits for both conditions, the end of the transition and the arrival in the wanted
        // state. The limit of 240 frames turns a stuck change into a failed assertion instead of
        // an endless loop.
        for (int i = 0; i < 240 && (states.IsTransitioning() || states.CurrentState() != state); ++i) Tick();
        ASSERT_EQ(states.CurrentState(), state);
    }
    Tick(30);
    // Exactly one more request: the new entry fetches once, and a successful answer calls for no
    // repeat.
    EXPECT_EQ(backend.Requests(LiveOpsOperation::GetLiveEvents), failedRequests + 1);
    EXPECT_TRUE(personalEvents.IsScheduleLoaded());
    ASSERT_EQ(events.GetAllParticipatingEvents().size(), 1u);
    EXPECT_EQ(events.GetAllParticipatingEvents()[0].EventConfig.Id(), DGEEventConfigConstants::DailyGoals.Value());
}

// One row of the table below: the text a device reports, and the version and name that must be
// read from it.
struct OsCase {
    const char* text;
    const char* version;
    UserDeviceDetected::OsName name;
};

TEST(BootDeviceReportTest, OperatingSystemTextsGiveVersionAndName) {
    using Os = UserDeviceDetected::OsName;
    // A word that starts with a digit is the version: "Android OS 14 / API-34 (UP1A/123)" gives
    // "14", and the slash at the end of "14.1.1/" is dropped. Without such a word the rest after
    // the first word is taken, as in the second Linux row, and a text of one word gives itself.
    // The digit in "Plan9" does not count, as it does not start the word. An overlong version is
    // cut, and names are matched regardless of case, as "windows 10.0" shows.
    std::vector<OsCase> cases = {
        {"Android", "Android", Os::Android},
        {"Android OS 14 / API-34 (UP1A/123)", "14", Os::Android},
        {"iOS 17.2.1", "17.2.1", Os::IOs},
        {"Mac OS X 14.1.1/", "14.1.1", Os::MacOs},
        {"Windows 11  (10.0.22631) 64bit", "11", Os::Windows},
        {"Linux 6.1.0-13-amd64", "6.1.0-13-amd64", Os::Unknown},  // the record names no other system
        {"Linux generic kernel without numbers", "generic kernel without numbers", Os::Unknown},
        {"Plan9 aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", Os::Unknown},
        {"windows 10.0", "10.0", Os::Windows},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BootGameState::ParseOsVersion(c.text), c.version) << c.text;
        EXPECT_EQ(BootGameState::ParseOsName(c.text), c.name) << c.text;
    }
    EXPECT_EQ(BootGameState::MapDeviceType(true), UserDeviceDetected::DeviceType::Handheld);
    EXPECT_EQ(BootGameState::MapDeviceType(false), UserDeviceDetected::DeviceType::Desktop);
}

}  // namespace parlor::bootgamestatetest
