/*
 * Runs the built executable headless on play scripts and judges it from outside, by exit status
 * and captured output. Play builds the command line and Shell hands both back in a CommandRun. Two
 * checked-in fixtures cover a pass and a failing step; the last test writes its own scripts into a
 * temporary folder and runs them from a table. Status 0 stands for a script that passed, 1 for a
 * run that failed or was cut short, 2 for a script refused before it could run.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "support/Shell.h"
#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

using parlor::test::CommandRun;
using parlor::test::Shell;

std::string Script(const std::string& name) { return std::string(PARLOR_TEST_FIXTURES) + "/PlayScripts/" + name; }

// `extra` is appended straight after the closing quote, so it must begin with a space, as "
// --frames 10" does.
CommandRun Play(const std::string& script, const std::string& extra = "") {
    return Shell(std::string("'") + PARLOR_APP_PATH + "' --headless --demo --script '" + script + "'" + extra);
}

TEST(PlayScriptAppTest, TheCheckedInScriptTapsTheDemoButtonByItsAutomationId) {
    CommandRun run = Play(Script("tap_demo_button.play"));
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("tap_demo_button.play passed (6 steps)"), std::string::npos) << run.output;
}

TEST(PlayScriptAppTest, AFailingStepStopsTheRunWithItsLineAndANonZeroExit) {
    CommandRun run = Play(Script("demo_button_miscount.play"));
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("parlor: play script failed: " + Script("demo_button_miscount.play") +
                              ":5: expect text \"Tapped 2 times\": no text on screen reads \"Tapped 2 times\""),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("\"Tapped 1 time\""), std::string::npos) << "the message lists what the screen shows\n" << run.output;
}

TEST(PlayScriptAppTest, MalformedOrMissingScriptsAndRunsCutShort) {
    // The process id keeps test processes running at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("parlor-play-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path bad = dir / "bad.play";
    // The stream is a temporary, closed at the end of its statement, so the text is in the file
    // before the application reads it.
    std::ofstream(bad) << "wait 1\ntap here\n";
    fs::path empty = dir / "empty.play";
    std::ofstream(empty) << "";
    fs::path comments = dir / "comments.play";
    std::ofstream(comments) << "# nothing\n\n  # to check\n";
    fs::path marked = dir / "marked.play";
    // Starts with the three-byte UTF-8 byte order mark, which must not spoil the first step: the
    // file passes as one step.
    std::ofstream(marked) << "\xEF\xBB\xBFwait 2\n";
    fs::path shot = dir / "shot.png";
    fs::path shooting = dir / "shoot.play";
    std::ofstream(shooting) << "tap id:TapButton\nscreenshot " << shot.string() << "\n";
    fs::path endless = dir / "endless.play";
    std::ofstream(endless) << "wait 1\nwait 1e30s\n";
    fs::path endlessTimeout = dir / "timeout.play";
    std::ofstream(endlessTimeout) << "timeout 1e30s\n";
    fs::path nul = dir / "nul.play";
    // The length is explicit because a plain literal would end at the NUL: four bytes for "tap ",
    // then NUL, x, escape, [, 2, J and the newline make 11.
    std::ofstream(nul) << std::string("tap \0x\x1b[2J\n", 11);
    fs::path longExpect = dir / "long-expect.play";
    // Of these 900000 characters the failure message may echo 120 and an ellipsis, which keeps the
    // output under the 4000 bytes checked below.
    std::ofstream(longExpect) << "timeout 0s\nexpect text \"" << std::string(900000, 'y') << "\"\n";
    fs::path fullDisk = dir / "full.play";
    // Writes to /dev/full fail for lack of space, so the script is accepted and fails at its
    // second step, with status 1 instead of 2.
    std::ofstream(fullDisk) << "wait 2\nscreenshot /dev/full\n";

    struct Case {
        std::string script, extra;
        int status;
        std::string fragment;
    };
    const Case cases[] = {
        {bad.string(), "", 2, "parlor: " + bad.string() + ":2: \"here\" is not a point X,Y"},
        {(dir / "none.play").string(), "", 2, "cannot read the play script"},
        {Script("tap_demo_button.play"), " --frames 10", 1, "stopped before its end, at step 4 of 6"},
        {shooting.string(), "", 0, "passed (2 steps)"},
        {dir.string(), "", 2, "cannot read the play script \"" + dir.string() + "\" (a folder is in its place)"},
        {empty.string(), "", 2, empty.string() + ": the script has no steps"},
        {comments.string(), "", 2, comments.string() + ": the script has no steps"},
        {"/dev/zero", "", 2, "cannot read the play script \"/dev/zero\" (not a regular file)"},
        {marked.string(), "", 0, "passed (1 steps)"},
        {endless.string(), "", 2, endless.string() + ":2: wait is longer than the longest a script may wait"},
        {endlessTimeout.string(), "", 2, endlessTimeout.string() + ":1: timeout is longer than the longest a script may wait"},
        {nul.string(), "", 2, nul.string() + ":1: \"\\x00x\\x1b[2J\" is not a point X,Y"},
        {longExpect.string(), "", 1, "yyy...: no text on screen reads \"" + std::string(120, 'y') + "...\""},
        {fullDisk.string(), "", 1, "full.play:2: screenshot /dev/full: cannot write the screenshot \"/dev/full\": No space left on device"},
    };
    for (const Case& c : cases) {
        CommandRun run = Play(c.script, c.extra);
        EXPECT_EQ(run.status, c.status) << c.script << "\n" << run.output.substr(0, 2000);
        EXPECT_NE(run.output.find(c.fragment), std::string::npos) << c.script << "\n" << run.output.substr(0, 2000);
        EXPECT_LT(run.output.size(), 4000u) << "echoed texts are bounded: " << c.script;
    }
    // The picture comes from the shoot.play case, so this check has to stand after the loop and
    // before the folder is removed.
    EXPECT_TRUE(fs::exists(shot));
    fs::remove_all(dir);
}

}  // namespace
