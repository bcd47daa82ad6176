#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/render/Bitmap.h"
#include "support/BitmapCompare.h"
#include "support/Shell.h"
#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

using parlor::test::ChangedShare;
using parlor::test::CommandRun;
using parlor::test::Shell;

// The booted game with the bottle row over each difficulty's backdrop, screenshotted headless
// once the completed bottle's cork is in (the pictures stay in the temporary folder).
TEST(BottlesDemoAppTest, EachDifficultyShowsTheRowOfBottlesOnItsOwnBackdrop) {
    const fs::path dir = fs::temp_directory_path() / ("parlor-bottles-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::map<std::string, std::optional<engine::Bitmap>> frames;
    for (const char* difficulty : {"normal", "hard", "superhard"}) {
        const fs::path shot = dir / (std::string("bottles-") + difficulty + ".png");
        CommandRun run = Shell(std::string("'") + PARLOR_APP_PATH + "' --headless --frames 200 --demo-bottles " + difficulty +
                               " --data-dir '" + (dir / difficulty).string() + "' --screenshot '" + shot.string() + "'");
        ASSERT_EQ(run.status, 0) << run.output;
        frames[difficulty] = engine::Bitmap::Load(shot.string());
        ASSERT_TRUE(frames[difficulty]) << difficulty;
    }
    const engine::Bitmap& normal = *frames["normal"];
    // The backdrop's clear colour in a corner away from the bands: a blue, a purple and a red night.
    auto corner = [](const engine::Bitmap& b) { return b.Pixel(b.Width() / 2, b.Height() * 3 / 4); };
    EXPECT_GT(corner(normal).b, corner(normal).r);
    EXPECT_GT(corner(*frames["superhard"]).r, corner(*frames["superhard"]).b);
    EXPECT_GT(ChangedShare(normal, *frames["hard"]), 0.5) << "another backdrop";
    EXPECT_GT(ChangedShare(normal, *frames["superhard"]), 0.5);
    // The row of bottles draws the same over every backdrop: the cork of the completed bottle
    // (brown) above its neck.
    const int corkX = normal.Width() * 467 / 540, corkY = normal.Height() * 415 / 960;
    for (const auto& [name, frame] : frames) {
        auto cork = frame->Pixel(corkX, corkY);
        EXPECT_GT(cork.r, cork.b + 40) << name << ": the cork is in";
    }
    // The pictures stay for a look; the saves go.
    for (const char* difficulty : {"normal", "hard", "superhard"}) fs::remove_all(dir / difficulty);
}

TEST(BottlesDemoAppTest, AnUnknownDifficultyIsAnError) {
    CommandRun run = Shell(std::string("'") + PARLOR_APP_PATH + "' --headless --frames 1 --demo-bottles easy");
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.output.find("--demo-bottles needs normal, hard or superhard"), std::string::npos) << run.output;
}

}  // namespace
