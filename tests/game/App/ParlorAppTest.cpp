#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <sys/wait.h>
#include <vector>

#include "engine/platform/RendererChoice.h"
#include "engine/render/Bitmap.h"
#include "support/BitmapCompare.h"
#include "support/Shell.h"
#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

using parlor::test::CommandRun;
using parlor::test::MeanDifference;
using parlor::test::Shell;

std::string App() { return std::string("'") + PARLOR_APP_PATH + "'"; }

fs::path TempDir(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("parlor-app-" + name + "-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

TEST(ParlorAppTest, CommandLineHelpAndErrors) {
    struct Case {
        std::string args;
        int status;
        std::string fragment;
    };
    std::vector<Case> cases = {
        {"--help", 0, "Usage: parlor [options]"},
        {"--help", 0, "--demo-widgets"},
        {"--help", 0, "--demo-pour"},
        {"--help", 0, "--renderer R"},
        {"--renderer fast", 2, "--renderer needs auto, gpu or software, got \"fast\""},
        {"--frames", 2, "option --frames needs a value"},
        {"--frames many", 2, "--frames needs a whole number"},
        {"--size 12", 2, "--size needs WIDTHxHEIGHT"},
        {"--bogus", 2, "unknown option \"--bogus\""},
        {"--headless --device nowhere", 1, "unknown device profile \"nowhere\""},
    };
    for (auto& c : cases) {
        CommandRun run = Shell(App() + " " + c.args);
        EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.output;
        EXPECT_NE(run.output.find(c.fragment), std::string::npos) << c.args << "\n" << run.output;
    }
}

// A screenshot the disk refuses fails the run with the system's reason and leaves no file.
TEST(ParlorAppTest, AScreenshotThatCannotBeWrittenFailsTheRunAndLeavesNoFile) {
    const fs::path dir = TempDir("shot-refused");
    const fs::path png = dir / "menu.png";
    struct Case {
        std::string prefix, target, reason;
    };
    const Case cases[] = {
        {"", "/dev/full", "No space left on device"},
        // A file size limit stands in for a full disk; the ignored signal turns into an error.
        {"ulimit -f 0; trap '' XFSZ; ", png.string(), "File too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        CommandRun run = Shell(c.prefix + App() + " --headless --frames 5 --data-dir '" + (dir / "data").string() +
                               "' --screenshot '" + c.target + "'");
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find("parlor: cannot write the screenshot \"" + c.target + "\": " + c.reason), std::string::npos)
            << run.output;
        EXPECT_FALSE(fs::exists(png)) << "no empty picture is left";
    }
    fs::remove_all(dir);
}

// The image library (and the codecs it pulls in) is loaded when first needed, not at process
// start: neither a headless start to the main menu nor its screenshot (written with zlib) loads
// it. No run loads a mixer library: sound plays through SDL's own audio.
TEST(ParlorAppTest, TheStartLoadsTheImageLibraryOnlyWhenItIsNeededAndNoMixer) {
    const fs::path dir = TempDir("libraries");
    struct Case {
        std::string args;
        bool imageLoaded;
    };
    const std::string common = " --headless --frames 9 --data-dir '" + (dir / "data").string() + "'";
    for (const Case& c : {Case{common, false}, Case{common + " --screenshot '" + (dir / "menu.png").string() + "'", false}}) {
        CommandRun run = Shell("LD_DEBUG=files " + App() + c.args);
        EXPECT_EQ(run.status, 0) << c.args;
        EXPECT_EQ(run.output.find("libSDL2_mixer"), std::string::npos) << c.args;
        EXPECT_EQ(run.output.find("libSDL2_image") != std::string::npos, c.imageLoaded) << c.args;
    }
    EXPECT_TRUE(fs::exists(dir / "menu.png"));
    fs::remove_all(dir);
}

TEST(ParlorAppTest, WithoutADisplayTheWindowRunSaysHowToRunHeadless) {
    CommandRun run = Shell("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 " + App() + " --frames 1");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
}

bool HasXvfb() { return Shell("command -v xvfb-run").status == 0; }

std::string InXvfb(const std::string& command) {
    // SDL's X11 start-up leaks inside the system libraries; that is not ours to report.
    return "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1280x1024x24' " + command;
}

// The software renderer draws into the window's framebuffer: no GL library is loaded at all.
// The GL renderer loads one; `auto` takes the software one on a machine without a GPU render node.
TEST(ParlorAppTest, TheSoftwareRendererLoadsNoGlLibrary) {
    if (!HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    const fs::path dir = TempDir("renderer-libraries");
    struct Case {
        std::string renderer;
        bool glLoaded;
    };
    const Case cases[] = {
        {"software", false},
        {"gpu", true},
        {"auto", engine::ResolveRendererChoice(engine::RendererChoice::Auto) == engine::RendererChoice::Gpu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.renderer);
        fs::remove_all(dir / "data");
        // Only the game's own loads are listed, not those of the X server.
        CommandRun run = Shell(InXvfb("env LD_DEBUG=files " + App() + " --frames 20 --renderer " + c.renderer +
                                      " --data-dir '" + (dir / "data").string() + "'"));
        EXPECT_EQ(run.status, 0) << run.output.substr(0, 2000);
        EXPECT_NE(run.output.find("libSDL2-2.0"), std::string::npos) << "the loads are listed";
        EXPECT_EQ(run.output.find("libGL") != std::string::npos || run.output.find("libEGL") != std::string::npos, c.glLoaded);
    }
    fs::remove_all(dir);
}

TEST(ParlorAppTest, HeadlessScreenshotAndWindowShowTheSameScreen) {
    // The window draws with SDL's renderer and the headless run with the software rasteriser:
    // the pictures must agree but for antialiased edges, with either of SDL's renderers.
    struct Case {
        std::string name, args, windowEnvironment;
        std::string save;  // a play-script save the run starts from, if any
    };
    const std::string scripts = std::string(PARLOR_TEST_FIXTURES) + "/PlayScripts/";
    // SDL's own software renderer cannot blend premultiplied colours: it takes the straight-alpha
    // path, whether chosen (--renderer software) or forced on the GL choice.
    const std::vector<Case> cases = {
        {"main menu", "--frames 30", "", ""},
        {"demo screen", "--frames 30 --demo", "", ""},
        {"demo screen, straight alpha", "--frames 30 --demo", "SDL_RENDER_DRIVER=software ", ""},
        // A level behind its goals pop-up: the pop-up's dimmer over the board.
        {"column-sort level", "--script '" + scripts + "column_sort_level_shown.play'", "", ""},
        {"closet-sort level", "--script '" + scripts + "closet_sort_level_shown.play'", "", "closet_sort_unlocked.json"},
        {"closet-sort level, straight alpha", "--script '" + scripts + "closet_sort_level_shown.play'",
         "SDL_RENDER_DRIVER=software ", "closet_sort_unlocked.json"},
        // Its outlined items' rims are pictures a pass publishes, copied texel for pixel.
        {"triple-match level, items outlined", "--script '" + scripts + "triple_match_outlined_shown.play'", "",
         "triple_match_unlocked.json"},
    };
    fs::path dir = TempDir("shots");
    bool windowChecked = HasXvfb();
    // Each run from the same data: a new one, or the case's save.
    auto data = [&](const Case& c) {
        fs::path folder = dir / "data";
        fs::remove_all(folder);
        fs::create_directories(folder);
        if (!c.save.empty())
            fs::copy_file(fs::path(PARLOR_TEST_FIXTURES) / "Saves/PlayScripts" / c.save, folder / "prefs.json");
        return folder;
    };
    for (const Case& c : cases) {
        fs::path headless = dir / "headless.png", window = dir / "window.png";
        auto common = [&] { return " " + c.args + " --data-dir '" + data(c).string() + "' --screenshot "; };
        CommandRun a = Shell(App() + " --headless" + common() + "'" + headless.string() + "'");
        ASSERT_EQ(a.status, 0) << c.name << "\n" << a.output;
        auto picture = engine::Bitmap::Load(headless.string());
        ASSERT_TRUE(picture) << c.name;
        EXPECT_EQ(picture->Width(), 540) << c.name;
        EXPECT_EQ(picture->Height(), 960) << c.name;
        if (!windowChecked) continue;
        // A forced driver keeps the GL choice it overrides; every other case runs in both renderers.
        std::vector<std::string> renderers = {"gpu"};
        if (c.windowEnvironment.empty()) renderers.push_back("software");
        for (const std::string& renderer : renderers) {
            CommandRun b = Shell(c.windowEnvironment + InXvfb(App() + " --renderer " + renderer + common() + "'" + window.string() + "'"));
            ASSERT_EQ(b.status, 0) << c.name << ", " << renderer << "\n" << b.output;
            auto shown = engine::Bitmap::Load(window.string());
            ASSERT_TRUE(shown) << c.name << ", " << renderer;
            ASSERT_EQ(shown->Width(), picture->Width()) << c.name << ", " << renderer;
            ASSERT_EQ(shown->Height(), picture->Height()) << c.name << ", " << renderer;
            EXPECT_LT(MeanDifference(*picture, *shown), 2.0) << c.name << ", " << renderer;
        }
    }
    fs::remove_all(dir);
    if (!windowChecked) GTEST_SKIP() << "xvfb-run is not installed: the window half is not checked";
}

// A level played in the window by taps (its mouse mapped through the renderer's logical size):
// the screenshots the script takes on its way, after frames the software renderer redrew only in
// part, show what the headless run shows at the same frames. A stale box would show here.
TEST(ParlorAppTest, ScreenshotsOfAPlayedLevelAfterPartialRedrawsMatchTheHeadlessOnes) {
    if (!HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    const fs::path dir = TempDir("played-shots");
    const std::string script = std::string(PARLOR_TEST_FIXTURES) + "/PlayScripts/column_sort_win.play";
    const std::string shots[] = {"column_sort_win_before.png", "column_sort_win_after.png"};
    auto run = [&](const std::string& name, const std::string& prefix, const std::string& args) {
        fs::path folder = dir / name;
        fs::remove_all(folder);
        fs::create_directories(folder);
        CommandRun r = Shell("cd '" + folder.string() + "' && " + prefix + App() + " " + args + " --script '" + script + "' --data-dir data");
        EXPECT_EQ(r.status, 0) << name << "\n" << r.output;
        return folder;
    };
    const fs::path headless = run("headless", "", "--headless");
    const fs::path window = run("window", "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1280x1024x24' ", "--renderer software");
    for (const std::string& shot : shots) {
        auto expected = engine::Bitmap::Load((headless / shot).string());
        auto shown = engine::Bitmap::Load((window / shot).string());
        ASSERT_TRUE(expected && shown) << shot;
        ASSERT_EQ(shown->Width(), expected->Width()) << shot;
        ASSERT_EQ(shown->Height(), expected->Height()) << shot;
        EXPECT_LT(MeanDifference(*expected, *shown), 2.0) << shot;
    }
    fs::remove_all(dir);
}

}  // namespace
