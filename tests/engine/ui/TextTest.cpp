/*
 * Covers text measuring and the drawing of a Text label. The fallback measurer is checked on its
 * own first, then a label's draw item, then how a label asks the current ITextMeasurer for its
 * preferred size and when it reuses the answer. The current measurer is shared by all labels, so a
 * test that installs its own puts the fallback back before it ends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/FixedAdvanceTextMeasurer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using test::UiTestScene;

TEST(FixedAdvanceTextMeasurerTest, WrapsAtSpacesAndInsideLongWords) {
    struct Case {
        const char* text;
        float wrapWidth;
        Vector2 size;  // font size 10: 5 per character, 12 per line
    };
    // A wrap width of 0 means no wrapping. At 30 six characters fit, but "hello world" breaks
    // after "hello" and measures 25, so the space at the break is not counted; at 55 its eleven
    // characters fit exactly. With a line feed the widest line counts: "two three" is 9 * 5 = 45.
    const Case cases[] = {
        {"", 0, {0, 0}},
        {"hello", 0, {25, 12}},
        {"hello world", 0, {55, 12}},
        {"hello world", 30, {25, 24}},
        {"hello world", 55, {55, 12}},
        {"abcdefghij", 25, {25, 24}},  // one word of 10 on lines of 5
        {"one\ntwo three", 0, {45, 24}},
        {"\xC3\xA9t\xC3\xA9", 0, {15, 12}},  // three code points in five bytes
    };
    FixedAdvanceTextMeasurer measurer;
    for (const Case& c : cases) {
        Vector2 size = measurer.Measure(c.text, 10, c.wrapWidth, false);
        EXPECT_FLOAT_EQ(size.x, c.size.x) << '"' << c.text << "\" at " << c.wrapWidth;
        EXPECT_FLOAT_EQ(size.y, c.size.y) << '"' << c.text << "\" at " << c.wrapWidth;
    }
}

TEST(TextTest, DrawsUprightInItsBoundsAtTheScaledFontSize) {
    UiTestScene ui({540, 960}, true);
    GameObject* label = ui.Box(ui.canvasObject, "Label", {0, 0}, {400, 100});
    auto* text = label->AddComponent<Text>();
    text->SetText("Level 12");
    text->SetFontSize(48);
    text->SetAlignment(TextAlign::UpperLeft);
    const DrawList& list = ui.Draw();
    ASSERT_EQ(list.Size(), 1u);
    const DrawItem& item = list.Items()[0];
    EXPECT_EQ(item.kind, DrawKind::Text);
    EXPECT_EQ(item.text, "Level 12");
    // The window is half of 1080 x 1920, so font size 48 becomes 24 and the 400 x 100 box becomes
    // 200 x 50 around (270, 480): x 170 to 370, y 455 to 505.
    EXPECT_FLOAT_EQ(item.fontSize, 24);
    EXPECT_EQ(item.align, TextAlign::UpperLeft);
    EXPECT_FLOAT_EQ(item.corners[0].x, 170);  // bottom left, y down
    EXPECT_FLOAT_EQ(item.corners[0].y, 505);
    EXPECT_FLOAT_EQ(item.corners[2].x, 370);
    EXPECT_FLOAT_EQ(item.corners[2].y, 455);

    text->SetText("");
    EXPECT_TRUE(ui.Draw().Items().empty());
}

TEST(TextTest, PreferredSizeComesFromTheInstalledMeasurer) {
    struct Doubled final : ITextMeasurer {
        Vector2 Measure(std::string_view text, float fontSize, float, bool) const override {
            return {static_cast<float>(text.size()) * fontSize, fontSize * 2};
        }
    } doubled;
    UiTestScene ui;
    auto* text = ui.Box(ui.canvasObject, "Label", {0, 0}, {100, 100})->AddComponent<Text>();
    text->SetText("abc");
    text->SetFontSize(10);
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 15);
    // From here to the reset the checks are EXPECTs, which carry on after a failure. An ASSERT
    // would return early and leave a pointer to a dead local installed.
    ITextMeasurer::SetCurrent(&doubled);
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 30);
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 20);
    ITextMeasurer::SetCurrent(nullptr);
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 15);
}

TEST(TextTest, AnUnchangedLabelIsMeasuredOncePerChange) {
    // Width depends on length, size and bold, and height on size and on whether a wrap width is
    // given, so each change below shows in the results. The counter is mutable because Measure is
    // const.
    struct Counting final : ITextMeasurer {
        Vector2 Measure(std::string_view text, float fontSize, float wrap, bool bold) const override {
            ++calls;
            return {static_cast<float>(text.size()) * fontSize + (bold ? 1 : 0), wrap > 0 ? 2 * fontSize : fontSize};
        }
        mutable int calls = 0;
    } counting;
    UiTestScene ui;
    GameObject* box = ui.Box(ui.canvasObject, "Label", {0, 0}, {100, 100});
    auto* text = box->AddComponent<Text>();
    text->SetText("abc");
    text->SetFontSize(10);
    ITextMeasurer::SetCurrent(&counting);
    struct Step {
        const char* name;
        std::function<void()> change;
        int measures;  // calls for one width and one height after the change
        float width, height;
    };
    // The steps build on each other and must run in this order: "font size" measures the "abcd" of
    // the step before, 4 * 5 = 20, and "bold" adds 1 to that. Width and height are remembered
    // separately, so switching wrap costs one call, for the height. Installing a measurer discards
    // both, even when it is the same object again.
    const std::vector<Step> steps = {
        {"first", [] {}, 2, 30, 20},
        {"unchanged", [] {}, 0, 30, 20},
        {"text", [&] { text->SetText("abcd"); }, 2, 40, 20},
        {"font size", [&] { text->SetFontSize(5); }, 2, 20, 10},
        {"bold", [&] { text->SetBold(true); }, 2, 21, 10},
        {"wrap off: only the height changes", [&] { text->SetWrap(false); }, 1, 21, 5},
        {"wider box, unwrapped: nothing", [&] { box->GetComponent<RectTransform>()->SetSizeDelta({200, 100}); }, 0, 21, 5},
        {"wrap on at the new width", [&] { text->SetWrap(true); }, 1, 21, 10},
        {"another measurer", [&] { ITextMeasurer::SetCurrent(&counting); }, 2, 21, 10},
    };
    for (const Step& step : steps) {
        step.change();
        int before = counting.calls;
        EXPECT_FLOAT_EQ(text->PreferredWidth(), step.width) << step.name;
        EXPECT_FLOAT_EQ(text->PreferredHeight(), step.height) << step.name;
        // Asking again after the height shows that the height did not push the remembered width
        // out.
        EXPECT_FLOAT_EQ(text->PreferredWidth(), step.width) << step.name;
        EXPECT_EQ(counting.calls - before, step.measures) << step.name;
    }
    ITextMeasurer::SetCurrent(nullptr);
}

}  // namespace
}  // namespace engine
