/*
 * Starts the pour demo headless in the built executable, once for a fixed number of frames with a
 * screenshot and once under a play script, and judges each run by its exit status and output.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "support/Shell.h"
#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

using parlor::test::CommandRun;
using parlor::test::Shell;

TEST(PourDemoAppTest, ThePourPrototypesRenderHeadlessMidPour) {
    fs::path shot = fs::temp_directory_path() / ("parlor-pour-" + std::to_string(::getpid()) + ".png");
    CommandRun run = Shell(std::string("'") + PARLOR_APP_PATH + "' --headless --demo-pour --frames 45 --screenshot '" + shot.string() + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    // The match starts at the closing bracket, so the tag logged before it may change freely.
    EXPECT_NE(run.output.find("] Starting A -> Dest (1 units)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("[ChainPourTest] >>> CHAIN POUR STARTING: A -> C (1 units) <<<"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(shot));
    // A size floor catches an empty or cut-off picture without comparing pixels.
    EXPECT_GT(fs::file_size(shot), 1000u);
    fs::remove(shot);
}

TEST(PourDemoAppTest, TheHandPouredRowAnswersToTaps) {
    const std::string script = std::string(PARLOR_TEST_FIXTURES) + "/PlayScripts/pour_demo_tap.play";
    CommandRun run = Shell(std::string("'") + PARLOR_APP_PATH + "' --headless --demo-pour --script '" + script + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("pour_demo_tap.play passed (6 steps)"), std::string::npos) << run.output;
    // A script can pass while the application logs an error, so the output is searched as well.
    EXPECT_EQ(run.output.find("error:"), std::string::npos) << run.output;
}

}  // namespace
