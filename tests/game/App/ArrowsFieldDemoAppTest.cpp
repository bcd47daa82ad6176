/*
 * Runs the real app headless in its arrows demo and judges it by screenshots, counting pixels
 * close to known arrow colours. The fixture's runner starts one mode for a set number of frames
 * and hands back the loaded picture, and the tests compare counts between pictures. The tap test
 * writes a play script instead and takes three pictures within a single run. The last test checks
 * that unreadable modes are refused with a message.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/render/Bitmap.h"
#include "support/Shell.h"
#include "support/TestFolder.h"
#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

using parlor::test::CommandRun;
using parlor::test::Shell;

// The shipped arrow colours: resting, blocker and mistake, as 0-255 channels.
struct ArrowsDemoRgb {
    int r, g, b;
};
constexpr ArrowsDemoRgb RestingRgb{235, 237, 245};
constexpr ArrowsDemoRgb BlockerRgb{255, 69, 56};

// A pixel counts when each channel is off by less than 12, which leaves room for blended or
// slightly shaded colour. For a resting red of 235, 224 to 246 match and 247 does not.
int ArrowsDemoPixels(const engine::Bitmap& frame, ArrowsDemoRgb color) {
    int count = 0;
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x) {
            const auto p = frame.Pixel(x, y);
            if (std::abs(p.r - color.r) < 12 && std::abs(p.g - color.g) < 12 && std::abs(p.b - color.b) < 12) ++count;
        }
    return count;
}

// The screenshots stay in the test output folder, to be looked at.
class ArrowsFieldDemoAppTest : public ::testing::Test {
protected:
    void SetUp() override { dir = parlor::test::FreshTestFolder("parlor-arrows-demo"); }
    void TearDown() override { fs::remove_all(dir); }

    std::optional<engine::Bitmap> Run(const std::string& mode, int frames) {
        // The name keeps only the part of the mode before the colon, so "arrows:12" at 260 frames
        // gives arrows-demo-arrows-260.png. Two levels of one mode at the same frame count would
        // overwrite each other's picture.
        const fs::path shot = fs::path(::testing::TempDir()) / ("arrows-demo-" + mode.substr(0, mode.find(':')) + "-" + std::to_string(frames) + ".png");
        const CommandRun run = Shell("'" + std::string(PARLOR_APP_PATH) + "' --headless --demo-field " + mode + " --frames " + std::to_string(frames) +
                                     " --data-dir '" + (dir / (mode + std::to_string(frames))).string() + "' --screenshot '" + shot.string() + "'");
        // EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a value.
        // A failed run therefore carries on to the load, and callers must check the optional
        // before using it.
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.find("exception"), std::string::npos) << run.output;
        return engine::Bitmap::Load(shot.string());
    }

    fs::path dir;
};

TEST_F(ArrowsFieldDemoAppTest, AShippedLevelIsDrawnItsBumpHoldsTheBlockerRedAndItsLaunchesEmptyTheGrid) {
    const auto shown = Run("arrows:12", 260);
    ASSERT_TRUE(shown);
    const int resting = ArrowsDemoPixels(*shown, RestingRgb);
    EXPECT_GT(resting, 2000) << "the level's arrows";
    EXPECT_EQ(ArrowsDemoPixels(*shown, BlockerRgb), 0);

    // The bump holds for two seconds from a little after the opening.
    const auto bumped = Run("arrows-bump:12", 260);
    ASSERT_TRUE(bumped);
    EXPECT_GT(ArrowsDemoPixels(*bumped, BlockerRgb), 300) << "the blocker";

    const auto launched = Run("arrows-launch:12", 600);
    ASSERT_TRUE(launched);
    // Measured against the first picture, not a fixed number: with 2400 resting pixels there,
    // fewer than 1200 may remain.
    EXPECT_LT(ArrowsDemoPixels(*launched, RestingRgb), resting / 2) << "the free arrows flew off, one after another";
}

// A player's taps by automation id, through the tap zones: the first shipped level's arrow 0 is
// blocked and bumps, arrow 1 is free and flies off.
TEST_F(ArrowsFieldDemoAppTest, TappedArrowsOfTheFirstLevelBumpOrFlyOff) {
    const fs::path script = dir / "arrows.play", before = dir / "before.png", bumped = dir / "bumped.png", after = dir / "after.png";
    // The unnamed stream closes at the end of this statement, so the whole script is on disk
    // before the app starts.
    std::ofstream(script) << "timeout 10s\n"
                             "expect state Game_ArrowsAway\n"
                             "wait 150\n"
                             "expect pictures\n"
                             "screenshot " << before.string() << "\n"
                             "tap id:Arrow:0\n"
                             "wait 8\n"
                             "screenshot " << bumped.string() << "\n"
                             "tap id:Arrow:1\n"
                             "wait 60\n"
                             "screenshot " << after.string() << "\n";
    const CommandRun run = Shell("cd '" + dir.string() + "' && '" + std::string(PARLOR_APP_PATH) + "' --headless --demo-field arrows:1 --data-dir '" +
                                 (dir / "data").string() + "' --script '" + script.string() + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    const auto rest = engine::Bitmap::Load(before.string()), bump = engine::Bitmap::Load(bumped.string()), gone = engine::Bitmap::Load(after.string());
    ASSERT_TRUE(rest && bump && gone);
    const int resting = ArrowsDemoPixels(*rest, RestingRgb);
    EXPECT_GT(resting, 1000);
    EXPECT_GT(ArrowsDemoPixels(*bump, BlockerRgb), 100) << "the bumped arrow's blocker";
    // Integer arithmetic, multiplied first: 1001 resting pixels give a limit of 750.
    EXPECT_LT(ArrowsDemoPixels(*gone, RestingRgb), resting * 3 / 4) << "the free arrow left";
}

TEST_F(ArrowsFieldDemoAppTest, AModeOrLevelItCannotReadIsAnError) {
    // Level zero, a level that is no number, an unknown mode and an empty level must all end in
    // the same message.
    for (const char* mode : {"arrows:0", "arrows:x", "arrows-hop", "arrows:"}) {
        const CommandRun run = Shell("'" + std::string(PARLOR_APP_PATH) + "' --headless --frames 1 --demo-field " + mode);
        EXPECT_NE(run.status, 0) << mode;
        EXPECT_NE(run.output.find("--demo-field needs pile, highlight, fan or arrows"), std::string::npos) << mode << ": " << run.output;
    }
}

}  // namespace
