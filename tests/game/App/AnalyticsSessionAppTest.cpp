#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/Shell.h"
#include "support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

// The executable over one data folder, run after run: what each run's journal says of the
// analytics sessions.
class AnalyticsSessionAppTest : public ::testing::Test {
protected:
    void SetUp() override { dir = parlor::test::FreshTestFolder("parlor-analytics-session"); }
    void TearDown() override { fs::remove_all(dir); }

    std::string Parlor(const std::string& arguments) const {
        return "'" + std::string(PARLOR_APP_PATH) + "' --headless --data-dir '" + (dir / "data").string() + "' " + arguments;
    }
    // The typed records of the journal from line `from` on: name, record and metadata.
    std::vector<nlohmann::json> Records(std::size_t from = 0) const {
        std::ifstream journal(dir / "data" / "analytics" / "events.jsonl");
        std::vector<nlohmann::json> records;
        std::size_t line = 0;
        for (std::string text; std::getline(journal, text); ++line) {
            if (line < from) continue;
            nlohmann::json event = nlohmann::json::parse(text, nullptr, false);
            if (event.is_object() && event.contains("record")) records.push_back(std::move(event));
        }
        return records;
    }
    std::size_t JournalLines() const {
        std::ifstream journal(dir / "data" / "analytics" / "events.jsonl");
        std::size_t lines = 0;
        for (std::string text; std::getline(journal, text);) ++lines;
        return lines;
    }
    // The only session the first run started.
    std::string FirstRunSession() const {
        const auto started = Named(Records(), "SessionStarted");
        EXPECT_EQ(started.size(), 1u);
        return started.empty() ? std::string() : started[0].at("record").at("session_id").get<std::string>();
    }
    // A short next launch: its first reports end `session` under its own id and start another;
    // the ended session's length in seconds.
    int NextLaunchEnds(const std::string& session) const {
        const std::size_t before = JournalLines();
        const parlor::test::CommandRun next = parlor::test::Shell(Parlor("--frames 30"));
        EXPECT_EQ(next.status, 0) << next.output;
        const auto run = Records(before);
        if (run.size() < 2) {
            ADD_FAILURE() << "the next launch reported " << run.size() << " records";
            return -1;
        }
        EXPECT_EQ(run[0].at("name"), "SessionEnded");
        EXPECT_EQ(run[0].at("record").at("session_id"), session);
        EXPECT_EQ(run[0].at("metadata").at("session_id"), session) << "an end is reported under its own session";
        EXPECT_EQ(run[1].at("name"), "SessionStarted");
        EXPECT_NE(run[1].at("record").at("session_id"), session);
        return run[0].at("record").at("session_length_sec").get<int>();
    }
    static std::vector<nlohmann::json> Named(const std::vector<nlohmann::json>& records, const std::string& name) {
        std::vector<nlohmann::json> named;
        for (const auto& record : records)
            if (record.at("name") == name) named.push_back(record);
        return named;
    }

    fs::path dir;
};

TEST_F(AnalyticsSessionAppTest, AQuitRunReportsItselfAndTheNextLaunchEndsItsSessionAtTheQuit) {
    const parlor::test::CommandRun first = parlor::test::Shell(Parlor("--frames 240"));
    ASSERT_EQ(first.status, 0) << first.output;
    const auto run1 = Records();
    ASSERT_FALSE(run1.empty());
    const std::string session1 = FirstRunSession();
    EXPECT_EQ(run1.back().at("name"), "AppQuitted") << "the quit is the run's last report";
    EXPECT_EQ(run1.back().at("metadata").at("session_id"), session1);
    EXPECT_GT(run1.back().at("record").at("session_duration_sec").get<double>(), 0.0);
    // 240 frames of 1/60 s: the checkpoint the quit wrote, some four seconds after the start.
    const int length = NextLaunchEnds(session1);
    EXPECT_TRUE(length == 3 || length == 4) << length;
}

TEST_F(AnalyticsSessionAppTest, ARunKilledWithSigkillIsEndedAtItsLastCheckpointByTheNextLaunch) {
    // The run is killed once its session's checkpoint is on disk and it has run a while.
    const std::string prefs = (dir / "data" / "prefs.json").string();
    const parlor::test::CommandRun killed = parlor::test::Shell(
        Parlor("--frames 100000000 > /dev/null 2>&1 & pid=$!; for i in $(seq 1 600); do grep -q AnalyticsSession.LastSeen '" + prefs +
               "' 2>/dev/null && break; sleep 0.05; done; sleep 1; kill -KILL $pid; wait $pid; echo \"status $?\""));
    ASSERT_NE(killed.output.find("status 137"), std::string::npos) << killed.output;
    const std::string session1 = FirstRunSession();
    EXPECT_TRUE(Named(Records(), "AppQuitted").empty()) << "a killed run never quits";
    EXPECT_GE(NextLaunchEnds(session1), 0);
}

}  // namespace
