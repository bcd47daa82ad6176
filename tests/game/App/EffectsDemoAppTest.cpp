/*
 * Runs the executable's effects demo headless, once on a play script and once for a fixed number
 * of frames, and judges it by exit status, output and picture.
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

// Quotes the path itself, so callers append their arguments after a space.
std::string App() { return std::string("'") + PARLOR_APP_PATH + "' --headless --demo-effects"; }

TEST(EffectsDemoAppTest, ATapThroughTheHoleSendsTheCoinsToTheCounter) {
    std::string script = std::string(PARLOR_TEST_FIXTURES) + "/PlayScripts/effects_demo_coins.play";
    CommandRun run = Shell(App() + " --script '" + script + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("effects_demo_coins.play passed (5 steps)"), std::string::npos) << run.output;
}

TEST(EffectsDemoAppTest, RendersHeadlessToAScreenshot) {
    // The process id keeps test processes running side by side from sharing a picture.
    fs::path shot = fs::temp_directory_path() / ("parlor-effects-" + std::to_string(::getpid()) + ".png");
    CommandRun run = Shell(App() + " --frames 36 --screenshot '" + shot.string() + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_GT(fs::file_size(shot), 1000u);
    fs::remove(shot);
}

}  // namespace
