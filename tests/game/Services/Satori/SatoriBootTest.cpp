/*
 * Boots the whole game to its main menu, relaunches it over the same data directory, and checks
 * what the second run takes over from the first. One test follows the session: the tokens are
 * stored by the first run and restored by the next without a login. The other follows analytics
 * events that were left queued offline and go out at the next launch. Both also read the files on
 * disk, for their contents or their permissions, since these files are what links the two runs.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Services/Satori/LocalLiveOpsBackend.h"
#include "Services/Satori/SatoriAnalytics.h"
#include "Services/Satori/SatoriService.h"
#include "Services/Satori/SessionManager.h"
#include "Services/StorageService/IStorageService.h"
#include "Vantor/PlayerIdHelper.h"
#include "engine/core/Console.h"
#include "engine/storage/CredentialStore.h"
#include "support/BootSceneFixture.h"

namespace parlor::satoriboottest {

namespace fs = std::filesystem;
using Op = LiveOpsOperation;

class SatoriBootTest : public ::parlor::test::BootSceneTest {
protected:
    // Boots to the main menu with every console line kept, the information ones too.
    void BootToMenu(bool relaunch) {
        // Build starts from a fresh installation; Relaunch starts again over the data the last run
        // left.
        relaunch ? Relaunch() : Build();
        engine::Console::SetFilter(engine::LogType::Log);
        // ASSERT needs a function returning void, and a failure here returns from this helper
        // alone.
        ASSERT_LT(RunToMainMenu(), 5.0);
        // A few more frames let requests made during the boot get their answers.
        Tick(10);
    }
    static std::string FileText(const fs::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // An empty secret would be found at position 0 of every line, which is why the test first
    // asserts that the player id is not empty.
    void ExpectNothingLoggedOf(const engine::ConsoleCapture& console, const std::vector<std::string>& secrets) {
        for (const auto& line : console.Lines())
            for (const std::string& secret : secrets) EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
    }
};

TEST_F(SatoriBootTest, AFreshInstallationAuthenticatesOnceAndTheNextRunRestoresItsSessionWithoutARequest) {
    // Declared outside the block because the second run is compared with these values.
    std::string playerId;
    std::string authToken;
    std::string refreshToken;
    {
        // Made before the boot so that its lines are caught too; the block ends this capture
        // before the second run starts its own.
        engine::ConsoleCapture console;
        BootToMenu(false);
        auto& satori = Find<SatoriService>();
        ASSERT_TRUE(satori.IsConnected());
        EXPECT_EQ(satori.LocalBackend().Requests(Op::Authenticate), 1);
        EXPECT_GT(satori.LocalBackend().Requests(Op::GetFlags), 0) << "remote configuration asked with the session";
        EXPECT_GT(satori.LocalBackend().Requests(Op::GetLiveEvents), 0) << "and so did the schedule";
        // A missing id becomes an empty one, so the assertion below covers both.
        playerId = satori.GetPlayerId().value_or("");
        ASSERT_FALSE(playerId.empty());
        const auto session = satori.GetSessionManager()->CachedSession();
        ASSERT_TRUE(session);
        authToken = session->AuthToken();
        refreshToken = session->RefreshToken();
        ExpectNothingLoggedOf(console, {playerId, authToken, refreshToken, BuildProperties::Default().Satori.ClientSdkKey});
    }

    // The tokens are in the owner-only credentials file, never in the preferences.
    const fs::path credentials = data.Root() / engine::CredentialStore::FileName;
    ASSERT_TRUE(fs::exists(credentials));
    // Masking with perms::all drops the special bits; what is left must be exactly read and write
    // for the owner, 0600.
    EXPECT_EQ(fs::status(credentials).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    const auto entries = nlohmann::json::parse(FileText(credentials)).at("entries");
    EXPECT_EQ(entries.at(SessionManager::AuthTokenKey), authToken);
    EXPECT_EQ(entries.at(SessionManager::RefreshTokenKey), refreshToken);
    const std::string prefs = FileText(data.Root() / "prefs.json");
    // Finding the player id also proves that the preferences were really read, so the two absences
    // checked next mean something.
    EXPECT_NE(prefs.find(playerId), std::string::npos) << "the player id is kept with the preferences";
    EXPECT_EQ(prefs.find(authToken), std::string::npos);
    EXPECT_EQ(prefs.find(refreshToken), std::string::npos);

    engine::ConsoleCapture console;
    BootToMenu(true);
    auto& satori = Find<SatoriService>();
    // The counts start anew with the relaunched service: the first run's login is not in them, and
    // 0 means no login in this run.
    EXPECT_EQ(satori.LocalBackend().Requests(Op::Authenticate), 0);
    EXPECT_EQ(satori.LocalBackend().Requests(Op::Refresh), 0);
    EXPECT_GT(satori.LocalBackend().Requests(Op::GetFlags), 0) << "the restored session serves the requests";
    EXPECT_EQ(satori.GetPlayerId(), playerId);
    const auto session = satori.GetSessionManager()->CachedSession();
    ASSERT_TRUE(session);
    // The same token as before, so the session was restored and not replaced by a new one.
    EXPECT_EQ(session->AuthToken(), authToken);
    ExpectNothingLoggedOf(console, {playerId, authToken, refreshToken, BuildProperties::Default().Satori.ClientSdkKey});
}

TEST_F(SatoriBootTest, EventsLeftQueuedOfflineInTheDataDirectoryGoOutAtTheNextLaunch) {
    // The probes only: the game's own records go the same way.
    const auto ids = [](const std::vector<SatoriEvent>& events) {
        std::vector<std::string> found;
        for (const auto& event : events)
            if (event.Name == "boot_probe") found.push_back(event.Metadata.at("event_id"));
        return found;
    };
    const auto queuedProbes = [](SatoriService& satori) {
        std::size_t count = 0;
        // 1000 is more than the 200 events the queue holds by default, so the whole queue is
        // looked at.
        for (const auto& entry : satori.GetSatoriAnalytics()->Queue().PeekBatch(1000)) count += entry.Event.Name == "boot_probe";
        return count;
    };
    const auto event = [](const std::string& id) {
        return SatoriEvent{"boot_probe", std::chrono::system_clock::time_point(std::chrono::hours(490000)), "{}", {{"event_id", id}}};
    };
    {
        BootToMenu(false);
        auto& satori = Find<SatoriService>();
        ASSERT_NE(satori.GetSatoriAnalytics(), nullptr);
        // Sent while online to show that the path works, and to leave one delivered event in the
        // record for the last check.
        satori.SendTrackingEventAsync(event("online")).Forget();
        Tick(10);
        EXPECT_EQ(ids(satori.LocalBackend().ReceivedEvents()), std::vector<std::string>{"online"});
        // Holds for this run's back end; the relaunched one is online again without a call to undo
        // it.
        satori.LocalBackend().SetOffline(true);
        satori.SendTrackingEventAsync(event("offline-1")).Forget();
        satori.SendTrackingEventAsync(event("offline-2")).Forget();
        Tick(10);
        // Both are still queued when the run ends, so their delivery later can only come from the
        // file.
        EXPECT_EQ(queuedProbes(satori), 2u);
    }
    const fs::path queues = data.Root() / SatoriService::QueueFileName;
    ASSERT_TRUE(fs::exists(queues));
    EXPECT_EQ(fs::status(queues).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    BootToMenu(true);
    // Looked up again, because the reference of the first run belonged to a service that the
    // relaunch has replaced.
    auto& satori = Find<SatoriService>();
    // Nothing is tracked or kicked here; the launch itself has emptied the queue of probes by now.
    EXPECT_EQ(queuedProbes(satori), 0u);
    // This list covers the current run alone, so the absence of "online" shows that a delivered
    // event is not sent again.
    EXPECT_EQ(ids(satori.LocalBackend().ReceivedEvents()), (std::vector<std::string>{"offline-1", "offline-2"}));
    // The stored record spans both runs and keeps their order.
    EXPECT_EQ(ids(satori.LocalBackend().StoredReceivedEvents()), (std::vector<std::string>{"online", "offline-1", "offline-2"}));
}

}  // namespace parlor::satoriboottest
