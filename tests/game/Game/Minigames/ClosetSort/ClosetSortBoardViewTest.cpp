/*
 * Checks what the board view shows, plays and reports, working directly on the board without the
 * game's managers. Tests build shelves from text, watch the animators of chosen items, trigger a
 * selection or a move, and run frames to compare states, sounds and haptics with expected times.
 * Two kinds of address are in use: taps, selections and moves name a shelf by its index, while
 * Distance and the tutorial's anchors name it by its grid position.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ClosetSortBoardFixture.h"
#include "ClosetSortBoardText.h"
#include "Game/Core/Views/PlatformCoverView.h"
#include "Game/Minigames/ClosetSort/Views/ClosetSortItemAnimation.h"
#include "Game/Minigames/ClosetSort/Views/GameItemView.h"
#include "Game/Minigames/ClosetSort/Views/HiddenGameItemView.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerEventData.h"
#include "engine/world/SpriteRenderer.h"
#include "support/ShippedAssets.h"

namespace parlor::closetsort {
namespace {

using boardtext::Shelf;
constexpr float Frame = 1.0f / 60.0f;
// Distances between world positions carry this factor, while the board's own local position is
// compared without it.
constexpr float Scale = 0.8f;

class ClosetSortBoardViewTest : public test::ClosetSortBoardTest {
protected:
    engine::Vector3 At(int shelf, int cell) { return Cell(shelf, cell).GetTransform().Position(); }
    // Gives null for an empty cell and also for a box, so it tells an open item from a hidden one;
    // BoxAt does the reverse.
    GameItemView* ItemAt(int shelf, int cell) { return dynamic_cast<GameItemView*>(Cell(shelf, cell).Item()); }
    HiddenGameItemView* BoxAt(int shelf, int cell) { return dynamic_cast<HiddenGameItemView*>(Cell(shelf, cell).Item()); }
};

TEST_F(ClosetSortBoardViewTest, TheBoardStandsEveryShelfInLevelOrderWithItsCellsItemsAndCovers) {
    Build({Shelf(0, 0, "1a."), Shelf(3, 0, "22", ShelfType::Locked), Shelf(0, 1, "..."), Shelf(3, 1, "3..", ShelfType::Hidden)});
    ASSERT_EQ(board->Shelves().size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(board->GetShelf(i)->Index(), i);
    EXPECT_EQ(board->ShelfIndexToPos(3), (Vector2Int{3, 1}));
    // An index past the last shelf gives (0, 0), which is also the real position of shelf 0, so
    // the result alone does not show that the index was bad.
    EXPECT_EQ(board->ShelfIndexToPos(4), (Vector2Int{0, 0}));

    // Rows 1.65 apart.
    // Cells (336 + 16) / 336 units apart, shelves of neighbouring grid columns at the same pitch.
    const float pitch = Scale * (336 + 16) / 336.0f;
    // The pitch is 0.8 * 352 / 336 = 0.838. The next line measures it across the gap between two
    // shelves, from grid column 2 to column 3, and expects no extra space there.
    EXPECT_NEAR(At(0, 1).x - At(0, 0).x, pitch, 1e-4f);
    EXPECT_NEAR(At(1, 0).x - At(0, 2).x, pitch, 1e-4f);
    // Grid rows count downwards: row 1 stands 0.8 * 1.65 = 1.32 below row 0.
    EXPECT_NEAR(At(0, 0).y - At(2, 0).y, Scale * 1.65f, 1e-4f);
    // The board moves back by half its width across (columns 0 to 6 and their spacing) and by
    // half its height up (rows 0 to 1).
    EXPECT_NEAR(board->GetTransform().LocalPosition().x, -(6 + 6 * 16 / 336.0f) / 2, 1e-4f);
    // With rows 0 and 1 this gives (1.65 - 1) / 2 = 0.325, so the board moves up to centre rows
    // that grow downwards.
    EXPECT_NEAR(board->GetTransform().LocalPosition().y, 0 - (-1.65f + 1) / 2, 1e-4f);

    EXPECT_NE(ItemAt(0, 0), nullptr);
    ASSERT_NE(BoxAt(0, 1), nullptr);
    EXPECT_FALSE(BoxAt(0, 1)->IsItemRevealed());
    ASSERT_NE(BoxAt(0, 1)->Item(), nullptr);
    // The item inside a closed box already exists but is inactive, so opening the box only has to
    // show it.
    EXPECT_FALSE(BoxAt(0, 1)->Item()->GetGameObject().ActiveSelf());
    EXPECT_EQ(Cell(0, 2).Item(), nullptr);
    EXPECT_NE(ItemAt(1, 1), nullptr) << "items behind glass are drawn";

    const auto covers = [&](int shelf) {
        ShelfView& s = *board->GetShelf(shelf);
        // First the glass, then the curtain; at most one of them is up on the shelves checked
        // below.
        return std::pair{s._glass->GetGameObject().ActiveSelf(), s._curtain->GetGameObject().ActiveSelf()};
    };
    EXPECT_EQ(covers(0), std::pair(false, false));
    EXPECT_EQ(covers(1), std::pair(true, false));
    EXPECT_EQ(covers(3), std::pair(false, true));

    std::vector<Vector2Int> taps;
    auto tapped = board->OnGameItemClicked().Connect([&](Vector2Int address) { taps.push_back(address); });
    engine::PointerEventData data;
    // Covered shelves and empty cells report their taps too: the first tap is behind glass, the
    // second on an empty cell behind a curtain. Deciding whether a tap is allowed is left to the
    // listener.
    Cell(1, 1).OnPointerClick(data);
    Cell(3, 2).OnPointerClick(data);
    EXPECT_EQ(taps, (std::vector<Vector2Int>{{1, 1}, {3, 2}}));
    // Fetched before Cleanup, so that the tap after it does not depend on the board still finding
    // its shelves.
    ShelfCellView& first = Cell(0, 0);
    view->Cleanup();
    first.OnPointerClick(data);
    EXPECT_EQ(taps.size(), 2u) << "a board that was let go no longer reports taps";
}

// Each of the eight kinds and the box is one of the shipped pictures, not an interface shape, and
// no two kinds share one.
TEST_F(ClosetSortBoardViewTest, EveryKindAndTheBoxAreDrawnFromTheirOwnPicture) {
    std::set<std::string> pictures;
    const nlohmann::json art = test::ReadShippedAsset("Art/art.json");
    for (const auto& sprite : art["sprites"]) pictures.insert(sprite.value("sprite", ""));
    Build({Shelf(0, 0, "123"), Shelf(4, 0, "456"), Shelf(0, 1, "78a")});
    std::set<std::string> kinds;
    for (int i = 0; i < 8; ++i) {
        // Three kinds stand on each shelf, so i = 7 is shelf 2, cell 1, the item '8'. The box
        // takes the last cell of that shelf.
        GameItemView* item = ItemAt(i / 3, i % 3);
        ASSERT_NE(item, nullptr) << i;
        const std::string sprite = item->_spriteRenderer->Sprite();
        EXPECT_TRUE(pictures.contains(sprite)) << "kind " << i + 1 << " is drawn as " << sprite;
        kinds.insert(sprite);
    }
    // A set drops duplicates, so eight entries mean that no picture is shared.
    EXPECT_EQ(kinds.size(), 8u);
    ASSERT_NE(BoxAt(2, 2), nullptr);
    EXPECT_TRUE(pictures.contains(BoxAt(2, 2)->_mainSprite->Sprite())) << BoxAt(2, 2)->_mainSprite->Sprite();
}

TEST_F(ClosetSortBoardViewTest, PickingAndRefusedTapsPlayTheirAnimationSoundAndHaptic) {
    Build({Shelf(0, 0, "1a."), Shelf(0, 1, "...")});
    // The watches are connected before the first selection, so the log starts with the very first
    // state.
    auto& item = Watch(ItemAt(0, 0)->Animator());
    auto& box = Watch(BoxAt(0, 1)->Animator());
    auto& inner = Watch(BoxAt(0, 1)->Item()->Animator());

    board->SelectItem({0, 0}, true);
    // Twelve frames are 0.2 seconds, enough for the lift to end at its full height.
    Run(12);
    EXPECT_TRUE(ItemAt(0, 0)->IsSelected());
    EXPECT_NEAR(ItemAt(0, 0)->visual->LocalPosition().y, GameItemView::SelectedLift, 1e-4f);
    board->SelectItem({0, 0}, false);
    Run(12);
    EXPECT_NEAR(ItemAt(0, 0)->visual->LocalPosition().y, 0, 1e-4f);
    board->WrongClick({0, 0});
    // A closed box shows nothing, but the sound and the haptic still tell the tap was refused.
    board->WrongClick({0, 1});
    // An empty cell and cells the board does not have: nothing at all.
    board->WrongClick({0, 2});
    // None of these three addresses holds an item: an empty cell, a shelf index past the end and a
    // cell index past the end. Each must be ignored without a sound or haptic.
    board->SelectItem({1, 0}, true);
    board->WrongClick({5, 0});
    board->SelectItem({0, 7}, true);
    Run(2);

    std::vector<std::string> states;
    for (const auto& e : item) states.push_back(e.state);
    // The exact list also shows that the item returns to Idle after being put down, before the
    // refused tap starts its own animation.
    EXPECT_EQ(states, (std::vector<std::string>{"Selected", "MoveBack", "Idle", "Wrong"}));
    EXPECT_EQ(FrameOf(box, "Wrong"), -1);
    EXPECT_EQ(FrameOf(inner, "Wrong"), -1);
    // Putting an item back gives the same haptic and click as picking it up, hence two of each.
    // The last two entries come from the open item and the closed box; the exact comparison leaves
    // no room for feedback from the empty addresses.
    EXPECT_EQ(haptics->played, (std::vector<HapticEffect>{HapticEffect::GameItemSelected, HapticEffect::GameItemSelected,
                                                           HapticEffect::WrongMove, HapticEffect::WrongMove}));
    EXPECT_EQ(CountPlayed("closet_sort_click"), 2);
    EXPECT_EQ(CountPlayed("closet_sort_wrong"), 2);
}

TEST_F(ClosetSortBoardViewTest, AMoveIntoAnEmptyCellAnimatesOnlyThePickedItem) {
    Build({Shelf(0, 0, "12."), Shelf(4, 0, "3..")});
    GameItemView* picked = ItemAt(1, 0);
    auto& log = Watch(picked->Animator());
    board->SelectItem({1, 0}, true);
    const float distance = board->Distance({4, 0}, 0, {0, 0}, 2);
    // From column 4 to column 2 is two columns, and the distance is 2/15. At 0.5 seconds per unit
    // of distance the move below takes 1/15 of a second, four frames, so running ten covers it.
    EXPECT_NEAR(distance, 2 / 15.0f, 1e-5f);
    const float t = Move({1, 0}, {0, 2});
    EXPECT_NEAR(t, distance * 0.5f, 1e-5f);
    // The cells change hands as soon as the move starts; only the item's position follows over the
    // next frames.
    EXPECT_EQ(Cell(0, 2).Item(), picked);
    EXPECT_EQ(Cell(1, 0).Item(), nullptr);
    Run(10);
    EXPECT_NEAR(picked->GetTransform().Position().x, At(0, 2).x, 1e-4f);
    EXPECT_GE(FrameOf(log, "Moving"), 0);
    EXPECT_GT(FrameOf(log, "Arrived"), FrameOf(log, "Moving"));
    EXPECT_EQ(CountPlayed("closet_sort_swap"), 0);
    EXPECT_EQ(CountPlayed("closet_sort_put"), 1);
    EXPECT_EQ(haptics->played.back(), HapticEffect::GameItemHit);
}

TEST_F(ClosetSortBoardViewTest, ASwapSendsTheOtherItemBackToTheCellThePickedOneLeft) {
    // Swapping the ends gives 321, still no three alike, so no merge hides the arrival states.
    Build({Shelf(0, 0, "123")});
    GameItemView* first = ItemAt(0, 0);
    GameItemView* last = ItemAt(0, 2);
    auto& log = Watch(last->Animator());
    const float t = Move({0, 0}, {0, 2});
    // The travel is again two columns, so the swap takes as long as a single item's move over that
    // distance; both items travel at the same time.
    EXPECT_NEAR(t, 2 / 15.0f * 0.5f, 1e-5f);
    EXPECT_EQ(Cell(0, 2).Item(), first);
    EXPECT_EQ(Cell(0, 0).Item(), last);
    Run(10);
    EXPECT_NEAR(last->GetTransform().Position().x, At(0, 0).x, 1e-4f);
    EXPECT_GE(FrameOf(log, "Swapped"), 0);
    EXPECT_GT(FrameOf(log, "Arrived"), FrameOf(log, "Swapped"));
    EXPECT_EQ(CountPlayed("closet_sort_swap"), 1);
}

TEST_F(ClosetSortBoardViewTest, AMoveThatCompletesARunMergesWhenItLandsWithoutArriving) {
    // The picked 1 fills the gap and makes three alike, while the 2 in the fourth cell shows that
    // a run need not fill the whole shelf.
    Build({Shelf(0, 0, "11.2"), Shelf(5, 0, "1..")});
    GameItemView* picked = ItemAt(1, 0);
    GameItemView* middle = ItemAt(0, 1);
    auto& log = Watch(picked->Animator());
    auto& centre = Watch(middle->Animator());
    // The shelf at grid position (5, 0) is the one the move calls shelf 1.
    const float land = board->Distance({5, 0}, 0, {0, 0}, 2) * 0.5f;
    const float t = Move({1, 0}, {0, 2});
    EXPECT_NEAR(t, land + ShelfView::MatchTime, 1e-5f);
    // The cells let go of their items at once, although the items are still on screen and moving.
    // Code that runs during the animation cannot reach them through the cells.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Cell(0, i).Item(), nullptr);
    // The division drops the part of a frame, and the three extra frames make sure the end is
    // reached.
    Run(static_cast<int>(t / Frame) + 3);
    // An item that lands in a run goes straight to Merge. The resting items wait for it, so the
    // middle one enters Merge in the same frame.
    EXPECT_EQ(FrameOf(log, "Arrived"), -1);
    EXPECT_GE(FrameOf(log, "Merge"), static_cast<int>(land / Frame));
    EXPECT_EQ(FrameOf(log, "Merge"), FrameOf(centre, "Merge"));
    EXPECT_EQ(middle->Animator()->GetInteger(ClosetSortItemAnimation::MergePos), static_cast<int>(ItemMergeType::Center));
    // One sound and one haptic for the whole run, not one for each of its three items.
    EXPECT_EQ(CountPlayed("closet_sort_match"), 1);
    EXPECT_EQ(std::count(haptics->played.begin(), haptics->played.end(), HapticEffect::GameItemMatch), 1);
    // The merged items go a second after they vanished.
    engine::Ref<engine::GameObject> gone = &picked->GetGameObject();
    Run(70);
    EXPECT_EQ(gone.Get(), nullptr);
}

TEST_F(ClosetSortBoardViewTest, ABoxOpensAfterItLandsAndTheChainedRunStartsWhenTheFallsAndRevealsHaveEnded) {
    // The run on the bottom shelf lets the curtained shelf fall onto it; its box opens there and
    // with the 2s beside it makes the second run.
    Build({Shelf(0, 0, "2b2", ShelfType::Hidden), Shelf(0, 1, "11."), Shelf(4, 1, "1..")});
    // Box, inner item and neighbour are taken before the move, because afterwards their cells no
    // longer hold them; the pointers follow the objects through the fall.
    HiddenGameItemView* box = BoxAt(0, 1);
    GameItemView* inner = box->Item();
    auto& boxLog = Watch(box->Animator());
    auto& innerLog = Watch(inner->Animator());
    auto& neighbour = Watch(ItemAt(0, 0)->Animator());

    // The times add up step by step: the 1 lands, the run of 1s merges, the upper shelf falls one
    // row, the box opens after its delay, and the run of 2s merges. Each stage starts only when
    // the one before it has ended, and the move reports the sum.
    const float land = board->Distance({4, 1}, 0, {0, 1}, 2) * 0.5f;
    const float merged = land + ShelfView::MatchTime;
    const float fallen = merged + board->Distance({0, 0}, 0, {0, 1}, 0) * 0.5f;
    const float opened = fallen + box->_itemAppearDelay;
    const float t = Move({2, 0}, {1, 2});
    EXPECT_NEAR(t, opened + ShelfView::MatchTime, 1e-5f);

    Run(static_cast<int>(t / Frame) + 3);
    const auto frameAt = [](float seconds) { return static_cast<int>(seconds / Frame); };
    // One frame of tolerance, because the expected times are cut down to whole frames and may fall
    // on either side of a frame's edge.
    EXPECT_NEAR(FrameOf(boxLog, "Falling"), frameAt(merged), 1);
    EXPECT_NEAR(FrameOf(boxLog, "Explode"), frameAt(fallen), 1);
    EXPECT_NEAR(FrameOf(innerLog, ClosetSortItemAnimation::Appear), frameAt(opened), 1);
    EXPECT_TRUE(box->IsItemRevealed());
    EXPECT_NEAR(FrameOf(innerLog, "Merge"), frameAt(opened), 1);
    EXPECT_NEAR(FrameOf(innerLog, "Merge"), FrameOf(neighbour, "Merge"), 1);
    EXPECT_EQ(CountPlayed("closet_sort_match"), 2);
    // Three cells fall but the sound plays once for the shelf.
    EXPECT_EQ(CountPlayed("closet_sort_fall_shelf"), 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Cell(1, i).Item(), nullptr);
}

TEST_F(ClosetSortBoardViewTest, TheTutorialPointsAtTheFirstShelfAndAtAStepsCell) {
    Build({Shelf(3, 1, "12."), Shelf(0, 2, "...")});
    engine::Vector3 bubble;
    ASSERT_TRUE(board->TryGetBubbleAnchor(bubble));
    EXPECT_NEAR(bubble.x, board->GetShelf(0)->GetTransform().Position().x, 1e-5f);
    EXPECT_NEAR(bubble.y, board->GetShelf(0)->GetTransform().Position().y, 1e-5f);

    engine::Vector3 hand;
    TutorialHighlightBounds bounds;
    // The address is the shelf's grid column and row, then the cell: (3, 1, 2) is the third cell
    // of the first shelf, an empty one. The hand can point at a cell without an item.
    ASSERT_TRUE(board->TryGetHandAnchor({3, 1, 2}, hand, bounds));
    EXPECT_NEAR(hand.x, At(0, 2).x, 1e-5f);
    EXPECT_NEAR(bounds.center.y, At(0, 2).y, 1e-5f);
    EXPECT_NEAR(bounds.size.x, 1.1f, 1e-6f);
    EXPECT_NEAR(bounds.size.y, 1.1f, 1e-6f);
    // The first has a shelf but no such cell, the second has no shelf starting at that position.
    // The bounds still hold 1.1 from the call above, so a width of 0 shows that a failed call
    // resets them.
    for (const Vector3Int cell : {Vector3Int{3, 1, 3}, Vector3Int{1, 1, 0}}) {
        EXPECT_FALSE(board->TryGetHandAnchor(cell, hand, bounds));
        EXPECT_NEAR(bounds.size.x, 0, 1e-6f);
    }

    // With no shelves there is no first one to point at, and the call must say so instead of
    // reaching for it.
    Build({});
    EXPECT_FALSE(board->TryGetBubbleAnchor(bubble));
}

}  // namespace
}  // namespace parlor::closetsort
