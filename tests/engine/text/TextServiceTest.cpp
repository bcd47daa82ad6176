/*
 * Checks how text is measured, broken into lines, decoded and rendered to glyphs. Most tests go
 * through one service that lives for the whole run, while tests that count fonts or need them to
 * fail build their own. A layout holds a flat list of glyphs, and each line points into it by the
 * index of its first glyph, which is how the wrapping checks find the character before a break.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Console.h"
#include "engine/text/TextService.h"

namespace {

using namespace engine;

// Built at the first call and kept, so later tests meet a service that has already handled other
// sizes and weights.
TextService& Service() {
    static TextService service;
    return service;
}

TEST(TextServiceTest, FontsLoadWithoutADisplay) { EXPECT_TRUE(Service().FontsAvailable()); }

TEST(TextServiceTest, WidthGrowsWithLengthOnOneLine) {
    float line = Service().LineHeight(32);
    EXPECT_GT(line, 32);
    float previous = 0;
    // Each text extends the one before it, so its width must grow strictly while the height stays
    // at one line.
    for (const char* text : {"W", "Wo", "Wor", "Word", "Words", "Words and more"}) {
        Vector2 size = Service().Measure(text, 32, 0, false);
        EXPECT_GT(size.x, previous) << text;
        EXPECT_FLOAT_EQ(size.y, line) << text;
        previous = size.x;
    }
    // Larger and bolder text is wider.
    EXPECT_GT(Service().Measure("Words", 48, 0, false).x, Service().Measure("Words", 32, 0, false).x);
    EXPECT_GT(Service().Measure("Words", 32, 0, true).x, Service().Measure("Words", 32, 0, false).x);
}

TEST(TextServiceTest, WrapsAtSpacesToFitTheWidth) {
    const std::string text = "the quick brown fox jumps over the lazy dog";
    Vector2 single = Service().Measure(text, 30, 0, false);
    TextLayout layout = Service().Layout(text, 30, 200, false);
    ASSERT_GT(layout.lines.size(), 2u);
    EXPECT_LE(layout.size.x, 200);
    EXPECT_FLOAT_EQ(layout.size.y, layout.lineHeight * layout.lines.size());
    EXPECT_LT(layout.size.x, single.x);
    // Every line break fell on a space: no line starts or ends inside a word.
    for (size_t i = 1; i < layout.lines.size(); ++i) {
        // The space that caused the break stays in the glyph list as the last glyph before the new
        // line, and the new line starts again at x 0.
        EXPECT_EQ(layout.glyphs[layout.lines[i].first - 1].codepoint, U' ') << "line " << i;
        EXPECT_FLOAT_EQ(layout.glyphs[layout.lines[i].first].x, 0);
    }
}

TEST(TextServiceTest, LineBreakCases) {
    struct Case {
        const char* text;
        float wrap;
        // 0 stands for "more than one", as the exact count depends on the font's widths. In the
        // wrap field, 0 turns wrapping off and leaves the newlines to break the text; one at the
        // end opens an empty last line.
        size_t lines;
    };
    const Case cases[] = {
        {"one\ntwo\nthree", 0, 3},
        {"trailing\n", 0, 2},
        {"Supercalifragilistic", 80, 0},  // longer than a line: breaks inside the word
        {"fits", 1000, 1},
        {"a b", 1000, 1},
    };
    for (const Case& c : cases) {
        TextLayout layout = Service().Layout(c.text, 24, c.wrap, false);
        if (c.lines == 0) {
            EXPECT_GT(layout.lines.size(), 1u) << c.text;
            EXPECT_LE(layout.size.x, c.wrap) << c.text;
        } else {
            EXPECT_EQ(layout.lines.size(), c.lines) << c.text;
        }
    }
    // Empty text has no height either, not even that of one line.
    EXPECT_EQ(Service().Measure("", 24, 0, false), (Vector2{0, 0}));
}

TEST(TextServiceTest, DecodesUtf8AndSurvivesMalformedBytes) {
    TextLayout accented = Service().Layout("h\xc3\xa9llo \xe2\x9c\x93", 24);  // "héllo ✓"
    // Ten bytes make seven glyphs: the accented letter takes two bytes and the check mark three.
    ASSERT_EQ(accented.glyphs.size(), 7u);
    EXPECT_EQ(accented.glyphs[1].codepoint, U'\u00e9');
    EXPECT_EQ(accented.glyphs[6].codepoint, U'\u2713');
    EXPECT_FALSE(accented.glyphs[1].glyph->coverage.empty());

    TextLayout broken = Service().Layout("a\xff\xc3", 24);  // a stray byte and a cut-off sequence
    // Each bad byte becomes one replacement character of its own, and the letter before them is
    // kept.
    ASSERT_EQ(broken.glyphs.size(), 3u);
    EXPECT_EQ(broken.glyphs[1].codepoint, U'\ufffd');
    EXPECT_EQ(broken.glyphs[2].codepoint, U'\ufffd');
}

// One font a weight serves every size: text laid out between other sizes and weights measures
// and renders as it does in a new service, whose fonts open at the first size asked.
TEST(TextServiceTest, SizesShareOneFontAWeightAndLayOutAsAlone) {
    struct Case {
        const char* text;
        float size;
        bool bold;
    };
    // The order jumps between sizes and weights and returns to size 13, so anything left over from
    // another size would show up as a difference.
    const Case cases[] = {
        {"AVAST Wave", 40, false}, {"AVAST Wave", 13, false}, {"Level 12", 27.6f, true},
        {"AVAST Wave", 40, true},  {"Level 12", 64, false},   {"AVAST Wave", 13, false},
    };
    TextService shared;
    for (const Case& c : cases) {
        TextLayout mixed = shared.Layout(c.text, c.size, 0, c.bold);
        // New in each round, so its font is opened at exactly this size.
        TextService alone;
        TextLayout expected = alone.Layout(c.text, c.size, 0, c.bold);
        SCOPED_TRACE(::testing::Message() << c.text << " at " << c.size << (c.bold ? " bold" : ""));
        EXPECT_EQ(mixed.size, expected.size);
        EXPECT_EQ(mixed.lineHeight, expected.lineHeight);
        ASSERT_EQ(mixed.glyphs.size(), expected.glyphs.size());
        for (size_t i = 0; i < mixed.glyphs.size(); ++i) {
            EXPECT_EQ(mixed.glyphs[i].x, expected.glyphs[i].x) << i;  // kerning at this size
            EXPECT_EQ(mixed.glyphs[i].glyph->coverage, expected.glyphs[i].glyph->coverage) << i;
            EXPECT_EQ(mixed.glyphs[i].glyph->offsetY, expected.glyphs[i].glyph->offsetY) << i;
        }
    }
    // The six cases cover five pairs of size and weight, but just two weights, so two fonts are
    // open.
    EXPECT_EQ(shared.OpenFontCount(), 2);
}

TEST(TextServiceTest, ServesAsTheTextMeasurer) {
    // Calls through the const interface must give the same result as calls on the service itself.
    const ITextMeasurer& measurer = Service();
    EXPECT_EQ(measurer.Measure("Play", 40, 0, false), Service().Measure("Play", 40, 0, false));
}

TEST(TextServiceTest, MissingFontsAreLoggedAndMeasuredByEstimate) {
    ConsoleCapture console;
    // This switch is static and would outlast the test, so it is turned back on right after the
    // constructor.
    Console::SetStderrEnabled(false);
    TextService missing("/nonexistent/regular.ttf", "/nonexistent/bold.ttf");
    Console::SetStderrEnabled(true);
    EXPECT_FALSE(missing.FontsAvailable());
    EXPECT_TRUE(console.Contains("FontLoadFailed"));
    // Estimated widths must still grow with each character and still make text wrap, so layout
    // goes on working without fonts.
    EXPECT_GT(missing.Measure("abc", 20, 0, false).x, missing.Measure("ab", 20, 0, false).x);
    EXPECT_GT(missing.Layout("aaaa aaaa", 20, 60).lines.size(), 1u);
}

}  // namespace
