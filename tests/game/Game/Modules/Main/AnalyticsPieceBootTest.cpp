/*
 * Boots the whole game on local substitutes for its outside services and checks what the start-up
 * does with them: the order of its steps, the time a silent back end may cost, what happens to
 * events while services are down, and what ends up in logs. The tests share one pattern: build the
 * game, script the back end or an SDK, and only then run the frames that carry out the boot.
 * Scripting has to come between the two, because the boot talks to the services as soon as frames
 * run. The fixture's data folder outlives a relaunch, which lets a second run pick up what the
 * first one left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <utility>
#include <optional>
#include <string>
#include <vector>

#include "DevOps/BuildProperties.h"
#include "Game/Modules/Main/BootGameState.h"
#include "Services/AdjustService/AdjustService.h"
#include "Services/AdsService/AdServiceConfig.h"
#include "Services/AdsService/AdsService.h"
#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/AttService/AttService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/FacebookService/FacebookService.h"
#include "Services/GameStateService/GameStateService.h"
#include "Services/LocalNotificationsService/LocalNotificationsService.h"
#include "Services/PersonalEventsService/PersonalEventsService.h"
#include "Services/Satori/SatoriAnalytics.h"
#include "Services/Satori/SatoriEvent.h"
#include "Services/Satori/LiveOpsOperation.h"
#include "Services/Satori/LocalLiveOpsBackend.h"
#include "Services/Satori/SatoriService.h"
#include "Services/Satori/SessionManager.h"
#include "engine/core/Console.h"
#include "support/FixtureGameTest.h"

namespace parlor::analyticspieceboottest {

using AnalyticsPieceBootTest = ::parlor::test::FixtureGameTest;

// Each frame of the boot, which of its steps the stand-ins have seen; each step must be seen no
// earlier than the one before it. The back end answers a quarter of a second late, so that the
// fetch spreads the steps over frames.
TEST_F(AnalyticsPieceBootTest, TheStandInsSeeTheStartUpSequenceInItsOrder) {
    Build();
    auto& backend = Find<SatoriService>().LocalBackend();
    backend.SetAnswerDelay(0.25);
    auto& analytics = Find<AnalyticsService>();
    auto& configs = Find<ConfigService>();
    auto& satori = Find<SatoriService>();
    auto& ads = Find<AdsService>();
    auto& notifications = Find<LocalNotificationsService>();
    auto& facebook = Find<FacebookService>();
    auto& adjust = Find<AdjustService>();
    // The desktop has no tracking prompt: the consent wait ends "unavailable", which authorizes.
    auto& att = Find<AttService>();
    // If consent were already given here, its step would count as seen in the first frame and its
    // place in the order would prove nothing.
    ASSERT_FALSE(att.IsAuthorized());
    // Reads the events file afresh on each call, since the boot appends to it between frames. The
    // quotes are part of the search text, so a longer event name that merely contains this one
    // does not match. A file that does not exist yet yields no lines and gives false.
    const auto launchComplete = [this] {
        std::ifstream in(data.Root() / AnalyticsService::EventsFile);
        for (std::string line; std::getline(in, line);)
            if (line.find("\"app_launch_complete\"") != std::string::npos) return true;
        return false;
    };
    // The order of this list is the order the test demands, and the checks below use the positions
    // 2 (connection) and 5 (consent), so a step inserted above them shifts those numbers. The
    // predicates hold references to the services found above and are asked again after every
    // frame.
    const std::vector<std::pair<std::string, std::function<bool()>>> steps{
        {"analytics session", [&] { return !analytics.AnalyticsSessionId().empty(); }},
        {"config preload", [&] { return configs.HasLoadedConfigs(); }},
        {"live-ops connect", [&] { return satori.IsConnected(); }},
        {"ad consent flow", [&] { return ads.IsConsentFlowBegun(); }},
        {"remote config fetch", [&] { return backend.Requests(LiveOpsOperation::GetFlags) > 0; }},
        {"consent wait's answer", [&] { return att.IsAuthorized(); }},
        {"notification permission", [&] { return notifications.IsPermissionRequested(); }},
        {"social set-up", [&] { return facebook.IsInitialized(); }},
        {"attribution set-up", [&] { return adjust.IsStarted(); }},
        {"schedule fetch", [&] { return backend.Requests(LiveOpsOperation::GetLiveEvents) > 0; }},
        {"launch complete", launchComplete},
    };
    // Holds the first frame in which each step was seen, with -1 for not yet. The loop ends once
    // the last step is seen, or after 600 frames if it never is.
    std::vector<int> seenAt(steps.size(), -1);
    for (int frame = 0; frame < 600 && seenAt.back() < 0; ++frame) {
        Tick();
        for (std::size_t i = 0; i < steps.size(); ++i)
            if (seenAt[i] < 0 && steps[i].second()) seenAt[i] = frame;
    }
    // Steps that finish within one frame get the same number, so equality passes: frames 4, 4, 7
    // are in order, 4, 7, 6 are not. The assertion on 0 comes first because an unseen step's -1
    // would make the comparison meaningless.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].first);
        ASSERT_GE(seenAt[i], 0) << "never seen";
        if (i > 0) {
            EXPECT_GE(seenAt[i], seenAt[i - 1]) << "before " << steps[i - 1].first;
        }
    }
    std::string frames;
    for (std::size_t i = 0; i < steps.size(); ++i) frames += steps[i].first + " " + std::to_string(seenAt[i]) + "; ";
    RecordProperty("frames", frames);
    // Strict, unlike the checks in the loop: the delayed answer must put at least one frame
    // between the two.
    EXPECT_GT(seenAt[5], seenAt[2]) << "the fetch's wait comes between the connection and the consent";
    EXPECT_TRUE(RunToMainMenu() < 5.0);
}

TEST_F(AnalyticsPieceBootTest, ABackEndThatNeverAnswersDelaysTheBootOnlyByTheFetchAndTheConsentWait) {
    Build();
    Find<SatoriService>().LocalBackend().SetAnswerDelay(std::nullopt);
    const double took = RunToMainMenu(20);
    ASSERT_EQ(Find<GameStateService>().CurrentState(), GameStateType::Main);
    const auto* ads = Find<ConfigService>().GetConfigSingleton<AdServiceConfig>();
    // Without a config the consent share is 0, which makes the upper bound below tighter rather
    // than looser.
    const double consent = ads ? ads->BootConsentBlockSeconds : 0.0;
    // The lower bound shows that the boot really waited for the fetch until its time-out. The
    // upper one leaves half a second for everything besides the two waits.
    EXPECT_GE(took, BootGameState::RemoteConfigNetworkTimeout);
    EXPECT_LT(took, BootGameState::RemoteConfigNetworkTimeout + consent + 0.5) << "the fetch, the consent wait and nothing else";
    const auto crumbs = Find<CrashlyticsService>().Breadcrumbs();
    EXPECT_NE(std::find(crumbs.begin(), crumbs.end(), "RemoteConfigService timed out."), crumbs.end());
    EXPECT_TRUE(Reports(BootGameState::StepSkippedTitle).empty()) << "every other step ran";
}

TEST_F(AnalyticsPieceBootTest, WithEveryBackEndDownTheBootReachesTheMenuAndTheNextRunWithThemUpDeliversWhatWaited) {
    Build();
    Find<SatoriService>().LocalBackend().SetOffline(true);
    // The social SDK answers with a failure here, rather than staying silent.
    Find<FacebookService>().Sdk().ScriptInit(SocialSdk::InitAnswer::Failed);
    EXPECT_LT(RunToMainMenu(20), BootGameState::RemoteConfigNetworkTimeout + BootGameState::SdkWaitTimeout + 1.0);
    ASSERT_EQ(Find<GameStateService>().CurrentState(), GameStateType::Main);
    EXPECT_FALSE(Find<PersonalEventsService>().IsScheduleLoaded());
    auto& offline = Find<SatoriService>();
    ASSERT_NE(offline.GetSatoriAnalytics(), nullptr);
    // Sent only after the menu is reached, with a fixed time and its own event id, so that the
    // second run can recognise exactly this event.
    offline.SendTrackingEventAsync(SatoriEvent{"boot_probe", std::chrono::system_clock::time_point(std::chrono::hours(490000)), "{}",
                                               {{"event_id", "waited"}}})
        .Forget();
    Tick(10);
    // The ten frames gave the queue time to try a delivery; the event must still be in it.
    EXPECT_EQ(offline.GetSatoriAnalytics()->Queue().Count(), 1u);

    Relaunch();
    ASSERT_LT(RunToMainMenu(), 5.0);
    Tick(10);
    // Looked up again, because the reference taken before the relaunch belongs to the previous
    // run.
    auto& satori = Find<SatoriService>();
    EXPECT_TRUE(Find<PersonalEventsService>().IsScheduleLoaded());
    EXPECT_EQ(satori.GetSatoriAnalytics()->Queue().Count(), 0u);
    std::vector<std::string> received;
    for (const auto& event : satori.LocalBackend().ReceivedEvents()) received.push_back(event.Metadata.at("event_id"));
    // Comparing the whole list shows more than arrival: the event came once, and no other event
    // came with it.
    EXPECT_EQ(received, std::vector<std::string>{"waited"});
}

TEST_F(AnalyticsPieceBootTest, NoLogLineOrBreadcrumbHoldsThePlayerIdOrAToken) {
    // The capture starts before the boot, so the lines written while the session is being opened
    // are checked too.
    engine::ConsoleCapture console;
    engine::Console::SetFilter(engine::LogType::Log);
    BootToMenu();
    StartLevel();
    Tick(30);
    auto& satori = Find<SatoriService>();
    const std::string playerId = satori.GetPlayerId().value_or("");
    const auto session = satori.GetSessionManager()->CachedSession();
    // An empty string is found at position 0 of every text, so an empty id would fail every
    // comparison below without any leak.
    ASSERT_FALSE(playerId.empty());
    ASSERT_TRUE(session);
    const std::vector<std::string> secrets{playerId, session->AuthToken(), session->RefreshToken(),
                                           BuildProperties::Default().Satori.ClientSdkKey};
    std::vector<std::string> texts;
    for (const auto& line : console.Lines()) texts.push_back(line.text);
    auto& crash = Find<CrashlyticsService>();
    for (const auto& crumb : crash.Breadcrumbs()) texts.push_back(crumb);
    for (const auto& report : crash.Reports()) texts.push_back(report.Title + " " + report.Text);
    // With no texts gathered the loops below would pass without comparing anything.
    ASSERT_FALSE(texts.empty());
    for (const std::string& text : texts)
        for (const std::string& secret : secrets) EXPECT_EQ(text.find(secret), std::string::npos) << text;
}

}  // namespace parlor::analyticspieceboottest
