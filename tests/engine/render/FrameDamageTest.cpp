#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/FrameDamage.h"
#include "support/DrawItems.h"

namespace {

using namespace engine;
using parlor::test::AxisQuad;
using parlor::test::PopClipItem;
using parlor::test::PushClipItem;

// A label is a quad whose kind is switched to text. Wrapping is off, so a long string runs past
// the sides of its box instead of breaking into lines.
DrawItem DamageText(std::string text, float x0, float y0, float x1, float y1) {
    DrawItem item = AxisQuad(x0, y0, x1, y1);
    item.kind = DrawKind::Text;
    item.text = std::move(text);
    item.wrap = false;
    return item;
}

// A small scene: a backdrop panel, three pieces, a clipped strip and a label.
DrawList DamageScene() {
    // The cases change items by index: 0 is the backdrop, 1 to 3 the pieces, 4 to 6 the clip, its
    // strip and the end of the clip, and 7 the label.
    DrawList list;
    list.width = 540, list.height = 960;
    list.Add(AxisQuad(20, 100, 520, 900, {0.9f, 0.9f, 0.8f, 1}));
    list.Add(AxisQuad(100, 200, 160, 260));
    list.Add(AxisQuad(200, 200, 260, 260));
    list.Add(AxisQuad(300, 200, 360, 260));
    list.Add(PushClipItem(50, 600, 250, 700));
    list.Add(AxisQuad(0, 620, 540, 680, {0, 0, 1, 1}));
    list.Add(PopClipItem());
    list.Add(DamageText("Moves 10", 200, 40, 340, 80));
    return list;
}

// Text laid out as if each character were 20 pixels wide, centred in its box.
bool DamageLayout(const DrawItem& item, DamageBox& out) {
    // "Moves 10" has 8 characters, so it is 160 wide; centred on x = 270 it spans 190 to 350,
    // wider than its own box of 200 to 340.
    float w = 20.0f * static_cast<float>(item.text.size());
    float cx = (item.corners[0].x + item.corners[2].x) / 2;
    // Corner 2 has the smaller y and corner 0 the larger, which gives the box its low edge first.
    out = {cx - w / 2, item.corners[2].y, cx + w / 2, item.corners[0].y};
    return true;
}

TEST(FrameDamageTest, FindsTheBoxesWhereTwoFramesDiffer) {
    struct Case {
        const char* name;
        std::function<void(DrawList&)> change;
        // When this is set the boxes are expected to be empty, since the whole picture is redrawn.
        bool full;
        std::vector<DamageBox> boxes;  // with no padding
    };
    // The label cases follow from the layout above. "Moves 9" is 140 wide and lies inside the old
    // 190 to 350, so the old box covers both. The 25 characters of the long text are 500 wide and
    // span 20 to 520. For the widened clip, the strip's 620 to 680 is kept in y, and x runs one
    // pixel beyond the clip's 50 and 350 on either side.
    const std::vector<Case> cases = {
        {"nothing changed", [](DrawList&) {}, false, {}},
        {"a piece moved: where it was and where it is",
         [](DrawList& l) { l.Items()[1] = AxisQuad(100, 400, 160, 460); },
         false, {{100, 200, 160, 260}, {100, 400, 160, 460}}},
        {"a piece moved a little: one box", [](DrawList& l) { l.Items()[2] = AxisQuad(210, 205, 270, 265); }, false,
         {{200, 200, 270, 265}}},
        {"a piece recoloured", [](DrawList& l) { l.Items()[3].color = {0, 1, 0, 1}; }, false, {{300, 200, 360, 260}}},
        // The items after it are paired from the end: they are drawn as they were.
        {"a piece inserted before the others: only it",
         [](DrawList& l) { l.Items().insert(l.Items().begin() + 1, AxisQuad(40, 300, 80, 340)); }, false, {{40, 300, 80, 340}}},
        {"a piece removed from among the others: only it", [](DrawList& l) { l.Items().erase(l.Items().begin() + 2); }, false,
         {{200, 200, 260, 260}}},
        // Paired from the end up to the pieces, which now draw under a clip of their own.
        {"a clip opened around the pieces: they count",
         [](DrawList& l) {
             // The closing item goes in first, at the higher index, so that inserting the opening
             // one at 1 does not shift the place it was meant for.
             l.Items().insert(l.Items().begin() + 4, PopClipItem());
             l.Items().insert(l.Items().begin() + 1, PushClipItem(0, 0, 540, 500));
         },
         false, {{100, 200, 160, 260}, {200, 200, 260, 260}, {300, 200, 360, 260}}},
        {"an item added at the end", [](DrawList& l) { l.Add(AxisQuad(400, 800, 440, 840)); }, false, {{400, 800, 440, 840}}},
        {"an item removed from the end", [](DrawList& l) { l.Items().pop_back(); }, false, {{190, 40, 350, 80}}},
        {"a clip widened: what it holds, within both clips",
         [](DrawList& l) { l.Items()[4] = PushClipItem(50, 600, 350, 700); },
         false, {{49, 620, 351, 680}}},
        {"a text changed: both layouts", [](DrawList& l) { l.Items()[7].text = "Moves 9"; }, false, {{190, 40, 350, 80}}},
        {"a long text overflows its box", [](DrawList& l) { l.Items()[7].text = "Moves left this level: 10"; }, false,
         {{20, 40, 520, 80}}},
        {"a whole-window dimmer appears", [](DrawList& l) { l.Add(AxisQuad(0, 0, 540, 960, {0, 0, 0, 0.4f})); }, true, {}},
        {"the clear colour changed", [](DrawList& l) { l.clearColor = {0, 0, 0, 1}; }, true, {}},
        {"the picture's size changed", [](DrawList& l) { l.width = 600; }, true, {}},
    };
    for (const Case& c : cases) {
        // Both scenes are built afresh, so a change made by one case does not reach the next.
        DrawList before = DamageScene(), now = DamageScene();
        c.change(now);
        FrameDamage::Result result = FrameDamage::Between(before, now, DamageLayout, 0);
        EXPECT_EQ(result.full, c.full) << c.name;
        // Equal counts, together with every expected box being found below, rule out extra boxes.
        EXPECT_EQ(result.boxes.size(), c.boxes.size()) << c.name;
        // Any order; each expected box is found.
        for (const DamageBox& want : c.boxes) {
            bool found = false;
            for (const DamageBox& got : result.boxes) found = found || got == want;
            EXPECT_TRUE(found) << c.name << ": no box " << want.x0 << "," << want.y0 << " " << want.x1 << "," << want.y1;
        }
    }
}

TEST(FrameDamageTest, PadsBoxesMergesManyAndCountsTextWithoutALayoutAsEverything) {
    DrawList before = DamageScene(), now = DamageScene();
    now.Items()[1].color = {0, 1, 0, 1};
    FrameDamage::Result padded = FrameDamage::Between(before, now, DamageLayout, 2);
    ASSERT_EQ(padded.boxes.size(), 1u);
    // A padding of 2 widens the piece's box of 100, 200, 160, 260 by 2 on each side.
    EXPECT_EQ(padded.boxes[0], (DamageBox{98, 198, 162, 262}));

    // Far-apart changes beyond the most boxes allowed are merged down to it.
    DrawList many = before, moved = before;
    // Eight small squares in two rows of four, at x = 10, 140, 270 and 400 and y = 300 and 500.
    // The two lists differ just in the colour of these squares.
    for (int i = 0; i < 8; ++i) {
        float x = 10.0f + (i % 4) * 130, y = 300.0f + (i / 4) * 200;
        many.Add(AxisQuad(x, y, x + 20, y + 20));
        moved.Add(AxisQuad(x, y, x + 20, y + 20, {0, 1, 0, 1}));
    }
    FrameDamage::Result merged = FrameDamage::Between(many, moved, DamageLayout, 0);
    EXPECT_FALSE(merged.full);
    EXPECT_LE(merged.boxes.size(), FrameDamage::kMostBoxes);
    // Merging must not swell to nearly the whole picture: the limit is 0.6 of 518400, or 311040
    // square pixels.
    EXPECT_LT(merged.Area(), 0.6f * 540 * 960);

    // A rotated piece: the box of its corners.
    DrawItem rotated = AxisQuad(0, 0, 0, 0);
    // A diamond around (240, 300): its corners reach from 200 to 280 in x and from 260 to 340 in
    // y.
    rotated.corners[0] = {200, 300}, rotated.corners[1] = {240, 260}, rotated.corners[2] = {280, 300}, rotated.corners[3] = {240, 340};
    DrawList turned = before;
    turned.Items()[1] = rotated;
    FrameDamage::Result box = FrameDamage::Between(before, turned, DamageLayout, 0);
    // One box is the place the upright piece left, the other surrounds the diamond; either may
    // come first.
    ASSERT_EQ(box.boxes.size(), 2u);
    EXPECT_TRUE(box.boxes[0] == (DamageBox{200, 260, 280, 340}) || box.boxes[1] == (DamageBox{200, 260, 280, 340}));

    // Without a layout a changed text may be drawn anywhere.
    now = DamageScene();
    now.Items()[7].text = "Moves 9";
    // An empty function stands for no layout, so the extent of the changed label is unknown and
    // the full flag is set.
    EXPECT_TRUE(FrameDamage::Between(before, now, {}, 0).full);
}

}  // namespace
