#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "support/Shell.h"

namespace {

namespace fs = std::filesystem;

using parlor::test::CommandRun;
using parlor::test::Shell;

TEST(PourDemoAppTest, ThePourPrototypesRenderHeadlessMidPour) {
    fs::path shot = fs::temp_directory_path() / ("parlor-pour-" + std::to_string(::getpid()) + ".png");
    CommandRun run = Shell(std::string("'") + PARLOR_APP_PATH + "' --headless --demo-pour --frames 45 --screenshot '" + shot.string() + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("] Starting A -> Dest (1 units)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("[ChainPourTest] >>> CHAIN POUR STARTING: A -> C (1 units) <<<"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_GT(fs::file_size(shot), 1000u);
    fs::remove(shot);
}

}  // namespace
