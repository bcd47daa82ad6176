/*
 * Checks how play script text becomes a list of steps, and which error comes back when it can't.
 * Parse works on text in memory and takes a name that prefixes its error messages, while Load
 * takes a path and quotes it when the file can't be read. Both hand back a script and an error,
 * and the tests look at the script first because the steps are reached through it. The failure
 * tests compare whole messages, so rewording one in the parser means changing it here too.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Services/Automation/PlayScript.h"

namespace parlor {
namespace {

using Kind = PlayScriptStep::Kind;

// One script is parsed as a whole and its steps are then checked by index, so inserting a line
// above shifts each index after it as well as the expected count. Comment lines and blank lines
// yield no step.
TEST(PlayScriptTest, ReadsEveryKindOfStep) {
    auto parsed = PlayScript::Parse(R"(# a comment line

wait 30
wait 0.5s     # trailing comment
timeout 2s
tap id:PlayButton
tap id:Cell:3
tap id:Cell:*
tap 540,960
drag 100,200 300.5,400
drag id:CtcCell:1.2 id:CtcCell:1.3
screenshot "out dir/shot.png"
expect text "Tapped \"1\" time"
expect state Main
expect screen SettingsPopup
expect pictures
type " Ann 2 "
erase 3
erase all
)",
                                     "smoke.play");
    ASSERT_TRUE(parsed.script) << parsed.error;
    const auto& steps = parsed.script->Steps();
    ASSERT_EQ(steps.size(), 17u);
    EXPECT_EQ(steps[0].kind, Kind::WaitFrames);
    EXPECT_EQ(steps[0].frames, 30);
    EXPECT_EQ(steps[0].line, 3);
    EXPECT_EQ(steps[1].kind, Kind::WaitSeconds);
    EXPECT_FLOAT_EQ(steps[1].seconds, 0.5f);
    // The source keeps the line as written, trailing comment included, although the comment plays
    // no part in the parsed value.
    EXPECT_EQ(steps[1].source, "wait 0.5s     # trailing comment");
    EXPECT_EQ(steps[2].kind, Kind::Timeout);
    EXPECT_FLOAT_EQ(steps[2].seconds, 2);
    EXPECT_EQ(steps[3].kind, Kind::TapElement);
    EXPECT_EQ(steps[3].element.ToString(), "Id: PlayButton, RuntimeSubId: ");
    EXPECT_FALSE(steps[3].element.AnyRuntimeSubId);
    // The part after the second colon is kept as text, not as a number. That is what lets a sub id
    // such as 1.2 come through unchanged further down.
    EXPECT_EQ(steps[4].element.RuntimeSubId, "3");
    // A star as the sub id sets a flag instead of being matched as a literal name; a missing sub
    // id, as in the PlayButton step, leaves that flag off.
    EXPECT_TRUE(steps[5].element.AnyRuntimeSubId);
    EXPECT_EQ(steps[6].kind, Kind::TapPoint);
    // A tapped point is stored in the same field as the start of a drag.
    EXPECT_EQ(steps[6].from, engine::Vector2(540, 960));
    EXPECT_EQ(steps[7].kind, Kind::Drag);
    EXPECT_EQ(steps[7].to, engine::Vector2(300.5f, 400));
    EXPECT_EQ(steps[8].kind, Kind::DragElements);
    EXPECT_EQ(steps[8].element.ToString(), "Id: CtcCell, RuntimeSubId: 1.2");
    EXPECT_EQ(steps[8].toElement.ToString(), "Id: CtcCell, RuntimeSubId: 1.3");
    EXPECT_EQ(steps[9].text, "out dir/shot.png");
    EXPECT_EQ(steps[10].kind, Kind::ExpectText);
    EXPECT_EQ(steps[10].text, "Tapped \"1\" time");
    EXPECT_EQ(steps[11].kind, Kind::ExpectState);
    EXPECT_EQ(steps[11].text, "Main");
    EXPECT_EQ(steps[12].kind, Kind::ExpectScreen);
    EXPECT_EQ(steps[12].text, "SettingsPopup");
    EXPECT_EQ(steps[13].kind, Kind::ExpectPictures);
    EXPECT_EQ(steps[14].kind, Kind::Type);
    EXPECT_EQ(steps[14].text, " Ann 2 ") << "blanks inside the quotes are typed";
    EXPECT_EQ(steps[15].kind, Kind::Erase);
    // Erase steps reuse the frames field for their count, with -1 standing for all. A count of 0
    // is refused by the parser, so -1 can't be confused with a written number.
    EXPECT_EQ(steps[15].frames, 3);
    EXPECT_EQ(steps[16].frames, -1) << "all";
}

// Each case is a single bad line with the complete message it must give. One bad line is enough to
// lose the whole script, even with valid steps before and after it.
TEST(PlayScriptTest, AMalformedLineIsReportedByNumber) {
    struct Case {
        std::string line, error;
    };
    // The limits of 216000 frames and 3600 seconds agree at 60 frames a second. Numbers too big
    // for an int (99999999999) or a double (1e400) must be reported as too long, not as malformed,
    // whereas inf and nan count as no number at all. The strings with control bytes are built with
    // an explicit length, since a plain literal would end at the zero byte. In the jump case the
    // tab ends the word, so the x after it isn't echoed. The 900000 character word is cut to its
    // first 120 characters plus dots.
    const std::vector<Case> cases = {
        {"jump 3", "s.play:2: unknown step \"jump\" (wait, timeout, tap, drag, screenshot, expect, type, erase)"},
        {"type Ann", "s.play:2: type needs its text in double quotes"},
        {"type \"\"", "s.play:2: type needs some text"},
        {"type \"a\" \"b\"", "s.play:2: expected type \"TEXT\""},
        {"erase", "s.play:2: expected erase COUNT or erase all"},
        {"erase 0", "s.play:2: erase needs a count from 1 to 1000 or all, got \"0\""},
        {"erase 1001", "s.play:2: erase needs a count from 1 to 1000 or all, got \"1001\""},
        {"erase some", "s.play:2: erase needs a count from 1 to 1000 or all, got \"some\""},
        {"wait", "s.play:2: expected wait FRAMES or wait SECONDSs (wait 30, wait 0.5s)"},
        {"wait soon", "s.play:2: wait needs a whole number of frames (wait 30) or seconds (wait 0.5s), got \"soon\""},
        {"wait -3", "s.play:2: wait needs a whole number of frames (wait 30) or seconds (wait 0.5s), got \"-3\""},
        {"tap 10", "s.play:2: \"10\" is not a point X,Y"},
        {"tap 2000,10", "s.play:2: the point 2000,10 lies outside the 1080 x 1920 reference frame"},
        {"tap id:", "s.play:2: \"id:\" names no automation id"},
        {"drag 1,2", "s.play:2: expected drag X,Y X,Y or drag id:NAME id:NAME"},
        {"drag id:CtcCell:1.2 3,4", "s.play:2: a drag goes from a point to a point or from an id to an id"},
        {"drag 3,4 id:CtcCell:1.2", "s.play:2: a drag goes from a point to a point or from an id to an id"},
        {"drag id:CtcCell:1.2 id:", "s.play:2: \"id:\" names no automation id"},
        {"expect text Tapped", "s.play:2: expect text needs its text in double quotes"},
        {"expect text \"open", "s.play:2: a quoted text is not closed"},
        {"expect state Menu", "s.play:2: unknown game state \"Menu\" (one of Boot, Loading, Main, Game_TableSort, "
                              "Game_ColumnSort, Game_ColumnSortExt, Game_ClosetSort, Game_TileSort, Game_LiquidSort, "
                              "Game_ArrowsAway, Game_CaptureCat, Game_TripleMatch)"},
        {"expect sound", "s.play:2: expect needs text, state, screen, pictures or layout, got \"sound\""},
        {"expect pictures now", "s.play:2: expected expect pictures"},
        {"expect layout now", "s.play:2: expected expect layout"},
        {"timeout 3", "s.play:2: timeout needs seconds (timeout 3s), got \"3\""},
        {"timeout infs", "s.play:2: timeout needs seconds (timeout 3s), got \"infs\""},
        {"wait infs", "s.play:2: wait needs a whole number of frames (wait 30) or seconds (wait 0.5s), got \"infs\""},
        {"wait nans", "s.play:2: wait needs a whole number of frames (wait 30) or seconds (wait 0.5s), got \"nans\""},
        {"tap nan,nan", "s.play:2: \"nan,nan\" is not a point X,Y"},
        {"drag 1,2 inf,3", "s.play:2: \"inf,3\" is not a point X,Y"},
        // Waits that would run for ever.
        {"wait 2147483647", "s.play:2: wait is longer than the longest a script may wait (216000 frames or 3600s)"},
        {"wait 99999999999", "s.play:2: wait is longer than the longest a script may wait (216000 frames or 3600s)"},
        {"wait 1e30s", "s.play:2: wait is longer than the longest a script may wait (216000 frames or 3600s)"},
        {"wait 1e400s", "s.play:2: wait is longer than the longest a script may wait (216000 frames or 3600s)"},
        {"timeout 1e30s", "s.play:2: timeout is longer than the longest a script may wait (216000 frames or 3600s)"},
        {"timeout 1e400s", "s.play:2: timeout is longer than the longest a script may wait (216000 frames or 3600s)"},
        // Echoed words: control bytes escaped, long ones cut.
        {std::string("jump\x01\x7f\tx", 8), "s.play:2: unknown step \"jump\\x01\\x7f\" (wait, timeout, tap, drag, screenshot, expect, type, erase)"},
        {std::string("tap a\0b", 7), "s.play:2: \"a\\x00b\" is not a point X,Y"},
        {"wait " + std::string(900000, 'x'), "s.play:2: wait needs a whole number of frames (wait 30) or seconds (wait 0.5s), got \"" +
                                                 std::string(120, 'x') + "...\""},
    };
    for (const Case& c : cases) {
        auto parsed = PlayScript::Parse("wait 1\n" + c.line + "\nwait 2\n", "s.play");
        EXPECT_FALSE(parsed.script) << c.line;
        EXPECT_EQ(parsed.error, c.error) << c.line;
    }
}

// Load must tell a path that doesn't exist apart from one that exists but can't be used as a
// script, so the reason in brackets is part of the check.
TEST(PlayScriptTest, AMissingFileIsNamed) {
    auto parsed = PlayScript::Load("/nonexistent/dir/none.play");
    EXPECT_FALSE(parsed.script);
    EXPECT_EQ(parsed.error, "cannot read the play script \"/nonexistent/dir/none.play\" (no such file)");
}

// A script that checks nothing must not pass; a byte-order mark is no step.
TEST(PlayScriptTest, AScriptWithoutStepsIsAnErrorAndAByteOrderMarkIsSkipped) {
    // The loop variable is a std::string built from each literal. In the last text the hex escape
    // ends at the number sign; a following character from 0-9 or a-f would be taken into the
    // escape and change the bytes.
    for (const std::string text : {"", "\n\n   \n", "# only\n  # comments\n", "\xEF\xBB\xBF# a comment after the mark\n"}) {
        auto parsed = PlayScript::Parse(text, "s.play");
        EXPECT_FALSE(parsed.script) << text;
        EXPECT_EQ(parsed.error, "s.play: the script has no steps") << text;
    }
    // The mark must be dropped before the first word is read, or that word would not match wait
    // and the line would fail as an unknown step.
    auto marked = PlayScript::Parse("\xEF\xBB\xBFwait 3\n", "s.play");
    ASSERT_TRUE(marked.script) << marked.error;
    EXPECT_EQ(marked.script->Steps().at(0).frames, 3);
}

// Only a regular file of bounded size is read; nothing blocks or runs out of memory.
TEST(PlayScriptTest, OnlyARegularFileOfBoundedSizeIsRead) {
    // The process id in the folder name keeps test processes running at the same time out of each
    // other's files.
    const auto dir = std::filesystem::temp_directory_path() / ("parlor-script-load-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Opening a pipe for reading normally waits until a writer appears, and none ever does here.
    // If Load opened it that way, the test would hang instead of failing.
    ASSERT_EQ(::mkfifo((dir / "fifo.play").c_str(), 0600), 0);
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // Load sees it. It is one byte over the limit, 1048577 bytes, the smallest size that must be
    // refused. Its content is one long comment, so a Load that read it anyway would give a
    // different error, about missing steps.
    std::ofstream(dir / "big.play") << std::string(PlayScript::MaxFileBytes + 1, '#');
    struct Case {
        std::string path, reason;
    };
    // The device /dev/zero never reaches an end, so reading it until the end would use up memory.
    // It must be turned away by its file type.
    const Case cases[] = {
        {dir.string(), "a folder is in its place"},
        {(dir / "fifo.play").string(), "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {(dir / "big.play").string(), "larger than 1048576 bytes"},
    };
    for (const auto& c : cases) {
        auto parsed = PlayScript::Load(c.path);
        EXPECT_FALSE(parsed.script) << c.path;
        EXPECT_EQ(parsed.error, "cannot read the play script \"" + c.path + "\" (" + c.reason + ")");
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace parlor
