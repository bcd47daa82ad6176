/*
 * Lays out children with row, column and grid groups, then compares their rectangles with
 * positions worked out by hand. The tests set up a parent with its group, add children, and draw,
 * since the draw is what applies the layout; a change made afterwards shows up at the next draw.
 * Results are read in the parent's upper-left, y-down frame, so the expected numbers follow from
 * padding, sizes and spacing. Children start at a size unlike the expected one where the group is
 * to size them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

using test::UiTestScene;

// A child's rectangle relative to the parent's upper-left corner, y down, in canvas units.
struct Placed {
    float left, top, width, height;
};

// Both rectangles are relative to their own pivots with y up, so the child's local position joins
// the two frames and the top is measured down from the parent's upper edge. With centred pivots, a
// child 100 wide at local x -240 in a parent 600 wide gives -240 - 50 + 300 = 10. Rotation and
// scale of the child are not taken into account.
Placed PlacedIn(GameObject* parent, GameObject* child) {
    RectTransform* p = parent->EnsureRectTransform();
    RectTransform* c = child->EnsureRectTransform();
    Rect pr = p->GetRect();
    Vector3 cl = c->LocalPosition();
    Rect cr = c->GetRect();
    float left = cl.x + cr.x - pr.x;
    float top = (pr.y + pr.height) - (cl.y + cr.y + cr.height);
    return {left, top, cr.width, cr.height};
}

void ExpectPlaced(GameObject* parent, GameObject* child, Placed expected) {
    Placed actual = PlacedIn(parent, child);
    EXPECT_NEAR(actual.left, expected.left, 1e-3f) << child->Name();
    EXPECT_NEAR(actual.top, expected.top, 1e-3f) << child->Name();
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << child->Name();
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << child->Name();
}

// The box starts at 10 x 10, so a child found at its preferred size was sized by the group. A
// flexible value of -1 gives no share of the surplus by itself, as child A in the row test shows.
GameObject* Element(UiTestScene& ui, GameObject* parent, const std::string& name, Vector2 preferred, Vector2 flexible = {-1, -1}) {
    GameObject* o = ui.Box(parent, name, {0, 0}, {10, 10});
    auto* e = o->AddComponent<LayoutElement>();
    e->SetPreferredSize(preferred.x, preferred.y);
    e->SetFlexibleSize(flexible.x, flexible.y);
    return o;
}

TEST(LayoutGroupTest, HorizontalRowSharesSpaceByFlexibleWeight) {
    UiTestScene ui;
    GameObject* row = ui.Box(ui.canvasObject, "Row", {0, 0}, {600, 100});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->SetPadding({10, 10, 5, 5});
    group->SetSpacing(20);
    // With expansion off, the surplus goes by flexible weight alone, and the children keep their
    // height of 40 although 90 is free inside the padding.
    group->SetChildForceExpand(false, false);
    GameObject* a = Element(ui, row, "A", {100, 40});
    GameObject* b = Element(ui, row, "B", {100, 40}, {1, -1});
    GameObject* c = Element(ui, row, "C", {100, 40}, {3, -1});
    ui.Draw();
    // Inner width 580 - 40 spacing - 300 preferred leaves 240: B gets a quarter, C three.
    ExpectPlaced(row, a, {10, 5, 100, 40});
    // B is 100 + 240 / 4 = 160 wide and starts at 10 + 100 + 20 = 130.
    ExpectPlaced(row, b, {130, 5, 160, 40});
    // C is 100 + 180 = 280 wide and starts at 130 + 160 + 20 = 310. It ends at 590, exactly at the
    // right padding.
    ExpectPlaced(row, c, {310, 5, 280, 40});
}

TEST(LayoutGroupTest, VerticalColumnAlignsChildrenThatItDoesNotSize) {
    UiTestScene ui;
    GameObject* column = ui.Box(ui.canvasObject, "Column", {0, 0}, {300, 500});
    auto* group = column->AddComponent<VerticalLayoutGroup>();
    group->SetSpacing(10);
    // The group moves the children but leaves their own sizes alone, so plain boxes without layout
    // elements are enough here.
    group->SetChildControlSize(false, false);
    group->SetChildForceExpand(false, false);
    group->SetChildAlignment(TextAlign::MiddleCenter);
    GameObject* a = ui.Box(column, "A", {0, 0}, {100, 50});
    GameObject* b = ui.Box(column, "B", {0, 0}, {200, 100});
    ui.Draw();
    // 160 units of content centred in 500: starts 170 from the top.
    ExpectPlaced(column, a, {100, 170, 100, 50});
    // B follows at 170 + 50 + 10 = 230. Children are centred by their own width: (300 - 200) / 2 =
    // 50 for B, 100 for A.
    ExpectPlaced(column, b, {50, 230, 200, 100});
}

TEST(LayoutGroupTest, ForceExpandFillsTheColumn) {
    UiTestScene ui;
    GameObject* column = ui.Box(ui.canvasObject, "Column", {0, 0}, {300, 400});
    column->AddComponent<VerticalLayoutGroup>();  // controls and expands both axes by default
    GameObject* a = Element(ui, column, "A", {50, 100});
    GameObject* b = Element(ui, column, "B", {50, 100});
    GameObject* ignored = Element(ui, column, "Ignored", {50, 100});
    // Neither this child nor the inactive one below may take part. If one of them counted, three
    // children would share the 400 and A and B would come out shorter than 200.
    ignored->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    GameObject* hidden = Element(ui, column, "Hidden", {50, 100});
    hidden->SetActive(false);
    ui.Draw();
    // A and B prefer 100 each, and the 200 left over is split evenly between them. Across the
    // column they are stretched from 50 to the full 300.
    ExpectPlaced(column, a, {0, 0, 300, 200});
    ExpectPlaced(column, b, {0, 200, 300, 200});
}

TEST(LayoutGroupTest, GridFillsRowsOfCells) {
    UiTestScene ui;
    GameObject* grid = ui.Box(ui.canvasObject, "Grid", {0, 0}, {350, 400});
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->SetCellSize({100, 80});
    layout->SetSpacing({10, 20});
    layout->SetPadding({5, 5, 10, 10});
    std::vector<GameObject*> cells;
    // The 1 x 1 starting size shows that the cell size comes from the grid. Five cells leave the
    // second row partly filled.
    for (int i = 0; i < 5; ++i) cells.push_back(ui.Box(grid, "Cell" + std::to_string(i), {0, 0}, {1, 1}));
    ui.Draw();
    // (350 - 10 + 10) / 110 fits 3 columns.
    ExpectPlaced(grid, cells[0], {5, 10, 100, 80});
    // The last of three columns starts at 5 + 2 x 110 = 225. The column count adds one spacing
    // back to the width because no gap follows the last cell.
    ExpectPlaced(grid, cells[2], {225, 10, 100, 80});
    // Cell 3 wraps to the second row, at 10 + 80 + 20 = 110 from the top.
    ExpectPlaced(grid, cells[3], {5, 110, 100, 80});
    ExpectPlaced(grid, cells[4], {115, 110, 100, 80});

    // A fixed count replaces the count derived from the width. With two columns, cell 4 opens the
    // third row at 10 + 2 x 100 = 210.
    layout->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 2);
    ui.Draw();
    ExpectPlaced(grid, cells[2], {5, 110, 100, 80});
    ExpectPlaced(grid, cells[4], {5, 210, 100, 80});
}

TEST(LayoutGroupTest, ContentSizeFitterWrapsItsLayout) {
    UiTestScene ui;
    // The group and the fitter sit on the same object: the group works out the preferred height
    // from the rows, and the fitter applies it to the rectangle, which starts only 10 high.
    GameObject* list = ui.Rect(ui.canvasObject, "List", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {400, 10});
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({0, 0, 10, 10});
    group->SetSpacing(5);
    list->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i) Element(ui, list, "Row" + std::to_string(i), {0, 60});
    ui.Draw();
    EXPECT_NEAR(list->EnsureRectTransform()->Size().y, 10 + 3 * 60 + 2 * 5 + 10, 1e-3f);
    // No horizontal fit is set, so the width stays at 400 although the rows prefer a width of 0.
    EXPECT_NEAR(list->EnsureRectTransform()->Size().x, 400, 1e-3f);
}

TEST(LayoutGroupTest, TextPreferredHeightWrapsAtTheWidthTheGroupGave) {
    UiTestScene ui;
    GameObject* column = ui.Box(ui.canvasObject, "Column", {0, 0}, {200, 600});
    auto* group = column->AddComponent<VerticalLayoutGroup>();
    // Expansion is on across the column and off along it: the label takes the full width, while
    // its height stays what the text asks for.
    group->SetChildForceExpand(true, false);
    GameObject* label = ui.Box(column, "Label", {0, 0}, {10, 10});
    auto* text = label->AddComponent<Text>();
    text->SetFontSize(20);  // fallback measurer: 10 units a character, 24 a line
    text->SetText("aaaa bbbb cccc dddd");
    ui.Draw();
    // 200 wide holds 20 characters, so "aaaa bbbb cccc dddd" (19) fits on one line.
    ExpectPlaced(column, label, {0, 0, 200, 24});
    // Now 10 characters fit on a line, so the text breaks into "aaaa bbbb" and "cccc dddd", 2 x 24
    // = 48 high. The width has to be settled before the height is asked for, or the old single
    // line would remain.
    column->EnsureRectTransform()->SetSizeDelta({100, 600});
    ui.Draw();
    ExpectPlaced(column, label, {0, 0, 100, 48});
}

}  // namespace
}  // namespace engine
