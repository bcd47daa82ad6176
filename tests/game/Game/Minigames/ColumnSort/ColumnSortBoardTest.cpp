/*
 * Drives the column-sort board through its real view templates and checks piece positions,
 * timings, sounds and haptics. A typical test builds a board from rod strings, lifts a run with
 * MoveItems, then calls Move, which plays the step in the model and hands the resulting data to
 * the board. Piece counts change inside the call, while lifts, flights and fades need Tick to go
 * forward, so the place of the ticks between the checks matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Game/Minigames/ColumnSort/Views/ColumnSortConfig.h"
#include "Game/Minigames/ColumnSort/Views/GlassView.h"
#include "Game/Minigames/ColumnSort/Views/PlatformView.h"
#include "Game/Minigames/ColumnSort/Views/RodHiddenItemView.h"
#include "Game/Minigames/ColumnSort/Views/RodHintItemView.h"
#include "Game/Minigames/ColumnSort/Views/RodItemView.h"
#include "Game/Minigames/ColumnSort/Views/VeilView.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/world/SpriteRenderer.h"
#include "tests/game/Game/Minigames/ColumnSort/ColumnSortBoardFixture.h"

namespace parlor::columnsort {
namespace {

// One frame in seconds. Expected durations are written as multiples of it, so 7 * BoardFrame is
// about 0.117 s.
constexpr float BoardFrame = 1.0f / 60.0f;

class ColumnSortBoardViewTest : public test::ColumnSortBoardTest {
protected:
    // Slots count from 0 at the bottom, and rod strings are written in the same order: in "rbbb"
    // slot 0 is the r and slot 3 the top b.
    RodItemViewBase& Piece(int rod, int slot) { return *Rod(rod).Item(slot); }
    int PiecesOnBoard() {
        int n = 0;
        for (int i = 0; i < board->RodsCount(); ++i) n += Rod(i).ItemsCount();
        return n;
    }
    // Matches the start of the key only, so "column_sort_select" also counts
    // "column_sort_select_0" and its numbered siblings.
    int CountPlayed(const std::string& prefix) {
        auto keys = PlayedClips();
        return static_cast<int>(std::count_if(keys.begin(), keys.end(), [&](const std::string& k) { return k.rfind(prefix, 0) == 0; }));
    }
    // Records every state a piece's animator enters.
    std::vector<std::string>& Watch(engine::Animator* animator) {
        // Each list has its own heap allocation, so the pointer in the callback and the returned
        // reference stay valid when logs grows.
        auto& log = logs.emplace_back(std::make_unique<std::vector<std::string>>());
        connections.push_back(animator->StateEntered().Connect([list = log.get()](int, const std::string& s) { list->push_back(s); }));
        return *log;
    }
    // Declared before connections, so the lists are destroyed after the connections whose
    // callbacks write to them.
    std::vector<std::unique_ptr<std::vector<std::string>>> logs;
    std::vector<engine::Connection> connections;
};

TEST_F(ColumnSortBoardViewTest, TheBoardStandsRodsOnItsPlatformsAndBuildsThePiecesRowByRow) {
    // The board is put together by hand because Build would tick 30 frames and pass over the
    // appearance of the rows.
    model = std::make_unique<ColumnSortLevelModel>(test::RodNotation::Rods({"rrrb", "bbb.", "r...", "....", "ww.."}));
    engine::GameObject* object = engine->Templates().Instantiate(ColumnSortViewTemplates::View);
    board = object->GetComponent<ColumnSortView>()->BoardView();
    board->SetServices(*haptics);
    built = board->Init(*model, Layout({3, 2}));
    ASSERT_EQ(board->RodsCount(), 5);
    EXPECT_EQ(board->PlatformViews().size(), 2u);
    EXPECT_EQ(board->PlatformOf(4), board->PlatformViews()[1].Get());
    std::vector<int> counts;
    for (int frame = 0; frame < 20; ++frame) {
        // Counted before the tick, so counts[f] is the board after f ticks. The running totals of
        // the rows are 4, 7, 9 and 10.
        counts.push_back(PiecesOnBoard());
        Tick();
    }
    // Rows of 4, 3, 2 and 1 pieces, three frames (0.05 s) apart.
    EXPECT_EQ(counts[2], 0);
    EXPECT_EQ(counts[4], 4);
    EXPECT_EQ(counts[7], 7);
    EXPECT_EQ(counts[10], 9);
    EXPECT_EQ(counts[13], 10);
    EXPECT_TRUE(built.IsCompletedSuccessfully());

    // Slots 339 / 336 units apart, centred on the platform.
    PlatformView& platform = *board->PlatformViews()[0];
    EXPECT_NEAR(Rod(1).GetTransform().Position().x - Rod(0).GetTransform().Position().x, 339 / 336.0f, 1e-4f);
    // Rod 1 is the middle one of three, so it shares the platform's x.
    EXPECT_NEAR(Rod(1).GetTransform().Position().x, platform.GetTransform().Position().x, 1e-4f);
    EXPECT_NEAR(Rod(0).GetTransform().Position().y, platform.GetTransform().Position().y + 0.12f, 1e-4f);
    // Front parts of higher pieces over lower ones, back parts behind the rod (sorting order 500).
    auto& top = static_cast<RodItemView&>(Piece(0, 3));
    auto& bottom = static_cast<RodItemView&>(Piece(0, 0));
    // Each slot adds 100 to the front part's order: slot 3 gives 801 and slot 0 gives 501. The top
    // piece's back part comes to 399, below the rod's 500.
    EXPECT_EQ(top.front->OrderInLayer(), 1 + 500 + 300);
    EXPECT_EQ(bottom.front->OrderInLayer(), 1 + 500);
    EXPECT_EQ(top.back->OrderInLayer(), -1 + 500 - 100);
    EXPECT_LT(bottom.back->OrderInLayer(), Rod(0).rodSprite->OrderInLayer());
    // A rod shows its shadow while it holds pieces; rod 3 is empty.
    EXPECT_TRUE(Rod(0).IsShadowOn());
    EXPECT_FALSE(Rod(3).IsShadowOn());
}

TEST_F(ColumnSortBoardViewTest, ALayoutThatDoesNotHoldTheRodsIsReportedAndAGeneratedOneUsed) {
    // The layout has two places for four rods. The board reports it and lays out four places of
    // its own, so all 4 + 3 + 1 pieces still stand.
    Build({"rrrb", "bbb.", "r...", "...."}, Layout({2}));
    EXPECT_TRUE(console.Contains("ColumnSortLayoutMismatch"));
    EXPECT_EQ(board->RodsCount(), 4);
    EXPECT_EQ(board->Layout().RodsCount(), 4);
    EXPECT_EQ(PiecesOnBoard(), 8);
}

TEST_F(ColumnSortBoardViewTest, LiftingARunStartsEachPieceThreeFramesAfterTheOneAbove) {
    Build({"rbbb", "bbb."}, Layout({2}));
    std::vector<float> start(3, 0);
    // Here b counts from the top of the run, so b = 0 is slot 3. The heights at rest are kept
    // because motion is measured against them.
    for (int b = 0; b < 3; ++b) start[static_cast<size_t>(b)] = Piece(0, 3 - b).GetTransform().LocalPosition().y;
    float duration = Rod(0).MoveItems(3, true);
    // The third piece waits 2 * 3 = 6 frames and then rises for 7 + 14 / 3, about 11.7 frames.
    // That makes 17.7 frames or 0.294 s, so the 30 ticks below see the lift finished.
    EXPECT_NEAR(duration, 6 * BoardFrame + (7 + 14 / 3.0f) * BoardFrame, 1e-5f);
    // -1 means not moved yet, so only the first frame of motion is recorded for each piece.
    std::vector<int> firstMoved(3, -1);
    for (int frame = 1; frame <= 30; ++frame) {
        Tick();
        for (int b = 0; b < 3; ++b)
            if (firstMoved[static_cast<size_t>(b)] < 0 &&
                std::abs(Piece(0, 3 - b).GetTransform().LocalPosition().y - start[static_cast<size_t>(b)]) > 1e-5f)
                firstMoved[static_cast<size_t>(b)] = frame;
    }
    // Differences are compared, so the test does not depend on the frame in which the top piece
    // itself starts.
    EXPECT_EQ(firstMoved[1] - firstMoved[0], 3);
    EXPECT_EQ(firstMoved[2] - firstMoved[0], 6);
    // The run keeps its spacing with its top piece at the fly point.
    EXPECT_NEAR(Piece(0, 3).GetTransform().LocalPosition().y, Rod(0).FlyPointHeight(), 1e-4f);
    // Slot 1 is two slots below slot 3, at 0.3 units a slot.
    EXPECT_NEAR(Piece(0, 1).GetTransform().LocalPosition().y, Rod(0).FlyPointHeight() - 0.6f, 1e-4f);
    // One sound and one haptic belong to the lift as a whole, not to each of its three pieces.
    EXPECT_EQ(CountPlayed("column_sort_select"), 1);
    EXPECT_EQ(haptics->played, (std::vector<HapticEffect>{HapticEffect::GameItemSelected}));
    EXPECT_TRUE(Rod(0).IsShadowOn()) << "a piece stays on the rod";
    EXPECT_TRUE(static_cast<RodItemView&>(Piece(0, 3)).IsGlowing());

    Rod(1).MoveItems(3, true);  // the whole rod: its shadow fades
    // No tick has passed: IsShadowOn changes with the call, not at the end of the fade.
    EXPECT_FALSE(Rod(1).IsShadowOn());
    // Lowered before the lift has advanced a frame; the pieces must still come to rest in their
    // slots.
    Rod(1).MoveItems(3, false);
    Tick(40);
    EXPECT_TRUE(Rod(1).IsShadowOn());
    EXPECT_NEAR(Piece(1, 2).GetTransform().LocalPosition().y, Rod(1).SlotHeight(2), 1e-4f);
    EXPECT_FALSE(static_cast<RodItemView&>(Piece(1, 2)).IsGlowing());
}

TEST_F(ColumnSortBoardViewTest, ACompletingMoveFliesEachPieceBouncesTheRodAndClosesTheGlassAfterTheLastFlight) {
    Build({"rbbb", "b...", "...."}, Layout({3}));
    Rod(0).MoveItems(3, true);
    Tick(30);
    // The log is attached before the move, since states entered earlier would be missed. It
    // watches the piece already waiting on the target rod.
    std::vector<std::string>& bottomStates = Watch(Piece(1, 0).ItemAnimator());
    // Kept by pointer because the move takes the piece off rod 0, where Piece(0, 3) would look for
    // it.
    RodItemViewBase* topPiece = &Piece(0, 3);
    const float flyHeight = Rod(1).FlyToPoint().y;
    float duration = Move(0, 1);
    // The counts change inside Move, before any flight has advanced.
    ASSERT_EQ(Rod(1).ItemsCount(), 4);
    EXPECT_EQ(Rod(0).ItemsCount(), 1);
    // Three flights 0.125 s apart after the first; each 0.25 s plus its drop; then the glass,
    // which rests for a second.
    const float last = 2 * 0.125f + 0.25f + 7 * BoardFrame;
    // With last at 0.617 s the sum is 0.617 + 0.583 + 0.233 + 1, about 2.433 s.
    EXPECT_NEAR(duration, last + (last - 2 * BoardFrame) + 14 * BoardFrame + 1, 1e-4f);

    float highest = -100;
    int frames = 0;
    // The glass is due at last - 2 frames, which is 35 frames. The loop stops after 34 ticks, and
    // the small margin keeps rounding from letting the 35th in; the two ticks after it step past
    // the moment.
    for (; (frames + 1) * BoardFrame < last - 2 * BoardFrame - 1e-4f; ++frames) {
        Tick();
        highest = std::max(highest, topPiece->GetTransform().Position().y);
        EXPECT_FALSE(Rod(1).glassView->IsShown()) << frames;
    }
    EXPECT_NEAR(highest, flyHeight + 0.5f, 0.02f) << "rods on one level: an arc 0.5 above the fly point";
    Tick(2);
    EXPECT_TRUE(Rod(1).glassView->IsShown());
    Tick(90);
    // Three pieces land, but the move plays a single landing sound.
    EXPECT_EQ(CountPlayed("column_sort_piece_land"), 1);
    EXPECT_EQ(CountPlayed("column_sort_container_full"), 1);
    EXPECT_EQ(std::count(haptics->played.begin(), haptics->played.end(), HapticEffect::Complete), 1);
    EXPECT_NE(std::find(bottomStates.begin(), bottomStates.end(), "HitComplete"), bottomStates.end());
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_NEAR(Piece(1, slot).GetTransform().LocalPosition().y, Rod(1).SlotHeight(slot), 1e-4f) << slot;

    // Taking it back hides the glass at once; the pieces fly home.
    model->UndoMove(0, 1, 3);
    // The arguments match the model's undo and name the original move: from rod 0 to rod 1, three
    // pieces. The pieces therefore travel from 1 back to 0.
    board->UndoMoveFromTo(0, 1, 3, true);
    EXPECT_FALSE(Rod(1).glassView->IsShown());
    Tick(60);
    EXPECT_EQ(Rod(0).ItemsCount(), 4);
    EXPECT_EQ(Rod(1).ItemsCount(), 1);
    EXPECT_NEAR(Piece(0, 3).GetTransform().LocalPosition().y, Rod(0).SlotHeight(3), 1e-4f);
}

TEST_F(ColumnSortBoardViewTest, APartialMoveLowersWhatIsLeftAndANewMoveCutsAFlightShort) {
    Build({"rbbb", "bb..", "...."}, Layout({3}));
    Rod(0).MoveItems(3, true);
    Tick(30);
    float duration = Move(0, 1);
    EXPECT_GT(duration, 0);
    // Rod 1 has room for two of the three lifted pieces, so rod 0 goes from 4 to 2 and rod 1 from
    // 2 to 4.
    EXPECT_EQ(Rod(0).ItemsCount(), 2);
    EXPECT_EQ(Rod(1).ItemsCount(), 4);
    // Three frames are 0.05 s, well inside a flight of 0.25 s.
    Tick(3);
    // Lifting the target while a piece still flies puts that piece at rest first.
    RodItemViewBase& flying = Piece(1, 3);
    EXPECT_TRUE(flying.IsMoving());
    Rod(1).MoveItems(1, true);
    // Checked without a tick, so the piece must be put in its slot within the MoveItems call. A
    // local x of 0 is the rod's own axis.
    EXPECT_NEAR(flying.GetTransform().LocalPosition().x, 0, 1e-5f);
    EXPECT_NEAR(flying.GetTransform().LocalPosition().y, Rod(1).SlotHeight(3), 1e-5f);
    Tick(40);
    EXPECT_NEAR(Piece(1, 3).GetTransform().LocalPosition().y, Rod(1).FlyPointHeight(), 1e-4f);
    // The blue that did not fit went back down on its rod.
    EXPECT_NEAR(Piece(0, 1).GetTransform().LocalPosition().y, Rod(0).SlotHeight(1), 1e-4f);
}

TEST_F(ColumnSortBoardViewTest, AMoveThatUncoversTwoRodsLiftsBothVeils) {
    Build({"rrr.", "r...", "Cr:bb..", "Cr:gg..", "...."}, Layout({5}));
    EXPECT_TRUE(Rod(2).veilView->IsShown());
    EXPECT_FALSE(Rod(0).veilView->IsShown());
    Rod(1).MoveItems(1, true);
    Tick(20);
    // The fourth red fills rod 0, and this one move has to uncover rods 2 and 3 together.
    Move(1, 0);
    EXPECT_EQ(CountPlayed("column_sort_cloak_remove"), 2) << "both veils lift in this move";
    Tick(1);
    // The sounds were played within the call, but the veil is still in view one frame later. With
    // the 82 ticks that follow, both have 83 frames, about 1.4 s, to go.
    EXPECT_TRUE(Rod(3).veilView->IsShown());
    Tick(82);
    EXPECT_FALSE(Rod(2).veilView->IsShown());
    EXPECT_FALSE(Rod(3).veilView->IsShown());
}

TEST_F(ColumnSortBoardViewTest, AHiddenPieceBouncesWithItsBoxUntilRevealedThenWithItsPiece) {
    Build({"Bgg.", "g...", "...."}, Layout({3}));
    // The cast doubles as a check that the board built the hidden kind of view for this slot; an
    // ordinary piece would give null.
    auto* box = dynamic_cast<RodHiddenItemView*>(&Piece(0, 0));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->Item()->GetGameObject().ActiveSelf());
    // ItemAnimator answers with the box's animator until the reveal and with the inner piece's
    // afterwards, so callers can play a bounce without knowing the state.
    EXPECT_EQ(box->ItemAnimator(), box->BoxAnimator());
    std::vector<std::string>& boxStates = Watch(box->BoxAnimator());
    Rod(1).MoveItems(1, true);
    Tick(20);
    Move(1, 0);
    Tick(60);
    EXPECT_NE(std::find(boxStates.begin(), boxStates.end(), "Hit"), boxStates.end());

    // Taking the greens off reveals the box: the sound, the haptic and its piece.
    Rod(0).MoveItems(3, true);
    Tick(20);
    Move(0, 2);
    // The reveal takes effect inside Move, so none of these checks needs a tick first.
    EXPECT_TRUE(box->IsRevealed());
    EXPECT_TRUE(box->Item()->GetGameObject().ActiveSelf());
    EXPECT_EQ(box->ItemAnimator(), box->Item()->ItemAnimator());
    EXPECT_EQ(CountPlayed("column_sort_color_reveal"), 1);
    EXPECT_NE(std::find(haptics->played.begin(), haptics->played.end(), HapticEffect::GameItemExplode), haptics->played.end());
}

TEST_F(ColumnSortBoardViewTest, AHintShownTwiceFadesInOnceAndHides) {
    Build({"rr..", "r..."}, Layout({2}));
    board->EnableRodHint(1, {RodItem::Donut, RodItemColor::Red});
    RodHintItemView& hint = *Rod(1).HintItem();
    // Rod 1 holds one piece, so the hint stands in slot 1, the first free one.
    EXPECT_NEAR(hint.GetTransform().LocalPosition().y, Rod(1).SlotHeight(1), 1e-5f);
    Tick(3);
    float partway = hint.front->GetColor().a;
    board->EnableRodHint(1, {RodItem::Donut, RodItemColor::Red});
    // Five frames have passed since the first call but only two since the second. A fade restarted
    // by the second call would not have reached full alpha yet.
    Tick(2);
    EXPECT_GT(partway, 0);
    EXPECT_NEAR(hint.front->GetColor().a, RodHintItemView::ShownAlpha, 1e-4f) << "the first fade ends on time";
    board->DisableRodHint(1);
    Tick(6);
    EXPECT_FALSE(hint.GetGameObject().ActiveSelf());
    board->DisableRodHint(9);  // not a rod: nothing
}

TEST_F(ColumnSortBoardViewTest, SoundsWithSeveralClipsTakeThemInTurnAndMissingClipsPlayNothing) {
    Build({"rr..", "...."}, Layout({2}));
    // Each lift and each lowering plays one select clip, so two rounds make four sounds. With
    // three clips the fourth sound goes back to the first.
    for (int i = 0; i < 2; ++i) {
        Rod(0).MoveItems(2, true);
        Rod(0).MoveItems(2, false);
    }
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"column_sort_select_0", "column_sort_select_1", "column_sort_select_2",
                                                       "column_sort_select_0"}));
    // One sound loses its whole list and the other its single clip. Neither call may add a key, so
    // the count stays at four.
    audioView->containerSelectSfx.clear();
    audioView->containerCloakRemoveSfx = nullptr;
    presenter->PlayContainerSelectSfx();
    presenter->PlayContainerCloakRemoveSfx();
    EXPECT_EQ(PlayedClips().size(), 4u);
}

TEST_F(ColumnSortBoardViewTest, ARodWithoutSpritesForAColourMakesNoViewForIt) {
    // A copy is edited, so the default configuration keeps its red sprites for other tests.
    auto config = std::make_shared<ColumnSortConfig>(*ColumnSortConfig::Default());
    auto& sprites = config->_items.front().sprites;
    sprites.erase(std::remove_if(sprites.begin(), sprites.end(), [](const RodItemConfig& c) { return c.color == RodItemColor::Red; }),
                  sprites.end());
    engine::GameObject* object = engine->Templates().Instantiate(ColumnSortViewTemplates::Rod);
    RodView& rod = *object->GetComponent<RodView>();
    rod.cfg = config;
    RodDataModel rodModel(test::RodNotation::Rod("rb.."));
    rod.Init(0, rodModel, 1);
    // Slot 0 is red and has no sprite, slot 1 is blue and gets a view, and slot 2 is empty. False
    // therefore stands for both a missing sprite and an empty slot.
    EXPECT_FALSE(rod.CreateItemsAtIndex(rodModel, 0));
    EXPECT_TRUE(rod.CreateItemsAtIndex(rodModel, 1));
    EXPECT_FALSE(rod.CreateItemsAtIndex(rodModel, 2));
    EXPECT_EQ(rod.ItemsCount(), 1);
}

TEST_F(ColumnSortBoardViewTest, ATapOnARodsAreaRaisesItsIndexUntilTheBoardLetsGo) {
    auto* events = engine->Scenes().ActiveScene().CreateObject("Events")->AddComponent<engine::EventSystem>();
    Build({"rr..", "...."}, Layout({2}));
    std::vector<int> tapped;
    engine::Connection tap = board->OnRodClicked().Connect([&](int index) { tapped.push_back(index); });
    auto press = [&](int rod) {
        Tick();  // the camera learns the window size
        engine::Vector2 at = camera->WorldToScreenPoint(Rod(rod).TutorialHighlightPosition());
        // Press and release are injected with a tick after each, so the event system meets them in
        // separate frames.
        events->GetInput().InjectPointerDown(0, at);
        Tick();
        events->GetInput().InjectPointerUp(0, at);
        Tick();
    };
    press(1);
    press(0);
    EXPECT_EQ(tapped, (std::vector<int>{1, 0}));
    // The third tap falls on a rod that answered before, so an unchanged count shows that Cleanup
    // ended the forwarding.
    view->Cleanup();
    press(1);
    EXPECT_EQ(tapped.size(), 2u);
}

TEST_F(ColumnSortBoardViewTest, AnExtraRodWidensTheShortestPlatformAndTakesTapsOnceItHasAppeared) {
    auto layout = Layout({4, 3});
    // The camera size to use once the first extra rod is in; TryAddExtraRod hands it back through
    // cameraSize.
    layout._verticalCameraSizesForAdditionalRods = {8};
    Build({"rr..", "bb..", "rr..", "bb..", "....", "....", "...."}, layout);
    std::vector<int> tapped;
    engine::Connection tap = board->OnRodClicked().Connect([&](int index) { tapped.push_back(index); });
    float cameraSize = 0;
    int rodIndex = 0, extraIndex = 0;
    RodDataModel extra;
    // The model adds the rod first and fills both indices and the rod's data, which the board then
    // needs to make the view.
    ASSERT_TRUE(model->TryAddExtraRod(rodIndex, extraIndex, extra));
    ASSERT_TRUE(board->TryAddExtraRod(rodIndex, extraIndex, extra, cameraSize));
    EXPECT_EQ(rodIndex, 7);
    EXPECT_FLOAT_EQ(cameraSize, 8);
    // With places for 4 and 3 rods, the second platform is the shorter one. Its view and its
    // layout entry must both grow to 4, and the new rod takes index 7 after rods 0 to 6.
    PlatformView& platform = *board->PlatformViews()[1];
    EXPECT_EQ(platform.RodsCount(), 4);
    EXPECT_EQ(platform.RodsCounter(), 4);
    EXPECT_EQ(board->Layout()._platforms[1].count, 4);
    ASSERT_NE(board->GetRodView(7), nullptr);
    EXPECT_FALSE(Rod(7).IsShadowOn());
    engine::PointerEventData data;
    // The handler is called directly, so the result depends on the rod's own state and not on the
    // camera or the event system.
    Rod(7).OnPointerDown(data);
    EXPECT_TRUE(tapped.empty()) << "not yet appeared";
    Tick(40);
    // Rod 4 is the first on the second platform, as rods 0 to 3 stand on the first. It must have
    // moved to its place in a row of four.
    EXPECT_NEAR(Rod(4).GetTransform().Position().x, platform.GetPositionForItem(0).x, 1e-4f);
    Rod(7).OnPointerDown(data);
    EXPECT_EQ(tapped, (std::vector<int>{7}));
}

}  // namespace
}  // namespace parlor::columnsort
