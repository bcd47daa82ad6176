/*
 * Plays scripted finger gestures into CtcDragCore and checks what ends up drawn, stored in the
 * board model and reported. The table in Cases pairs a level and a gesture list with the expected
 * reports and sounds, and checks are mixed in among the gestures so that a state halfway through a
 * drag can be tested too. Prepare builds the level, layout and cores and has to come before Run,
 * which turns one gesture into calls on a core. Time is a counter that Run moves on by 1/60 second
 * for an event or frame, so no real clock is involved. The last test leaves the table and walks
 * the finger at random.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "CtcCommandFixture.h"
#include "CtcDragFixture.h"
#include "CtcLevelFixture.h"
#include "Game/Core/IMiniGameLevelData.h"
#include "Game/Minigames/CaptureCat/Utils/CtcBlockMovementCalculator.h"

namespace parlor::capturecat {
namespace {

using test::Block;
using test::DrawLevel;
using test::FixtureDragLayout;
using test::RecordingDragFeedback;
using engine::Vector2;

// One injected pointer or frame. Finger positions are in cells of block travel from the grab
// (divided by the sensitivity, so a finger at x 1 asks for one cell).
struct Gesture {
    // The first six kinds act on the cores. The last four, from Drawn on, change nothing and only
    // check.
    enum Kind { Grab, Drag, Jump, Release, Frames, TimeUp, Drawn, Cells, Selected, Unselected } kind;
    // Drag and Jump ignore this and go to the block grabbed last. Frames and TimeUp leave it 0,
    // and Run still looks that block up, so a level that uses them needs an interactable block 0.
    int block = 0;
    // For Frames this is the number of frames, stored as a float and cast back to int in Run.
    float x = 0;
    float y = 0;
};
Gesture GrabOf(int block) { return {Gesture::Grab, block}; }
Gesture DragTo(float x, float y) { return {Gesture::Drag, 0, x, y}; }
Gesture JumpTo(float x, float y) { return {Gesture::Jump, 0, x, y}; }
Gesture ReleaseOf(int block) { return {Gesture::Release, block}; }
Gesture RunFrames(int n) { return {Gesture::Frames, 0, static_cast<float>(n)}; }
Gesture TimeRunsOut() { return {Gesture::TimeUp}; }
// The block drawn this far from where it stood before the gesture, in cells.
Gesture DrawnAt(int block, float x, float y) { return {Gesture::Drawn, block, x, y}; }
Gesture CellsAt(int block, int x, int y) { return {Gesture::Cells, block, static_cast<float>(x), static_cast<float>(y)}; }
Gesture IsSelected(int block) { return {Gesture::Selected, block}; }
Gesture IsUnselected(int block) { return {Gesture::Unselected, block}; }

// What one TrackDrag record should say. The rejected rows in the table end on the cell they
// started from.
struct Reported {
    bool completed = false;
    Vector2Int start;
    Vector2Int end;
};

// Filled by position, so a row that sets its own tuning must write both sound counts before it.
struct DragCase {
    std::string name;
    CaptureCatLevelData level;
    std::vector<Gesture> gestures;
    // Reports, in order; LevelInteractionDone follows each completed one.
    std::vector<Reported> reports;
    // The cases where a capture or the time limit ends the drag expect a release sound count of 0,
    // because the later ReleaseOf finds no drag to end.
    int grabSounds = 1;
    int releaseSounds = 1;
    CtcDragTuning tuning{};
};

// Takes the level by value, so one drawn board can serve several cases. The list replaces the
// level's blocks, and the gestures name blocks by their place in it, counting from 0.
CaptureCatLevelData With(CaptureCatLevelData level, std::vector<CtcBlock> blocks) {
    level.Blocks = std::move(blocks);
    return level;
}
// Fields not set here keep the defaults of CtcDragTuning.
CtcDragTuning Tuned(float sensitivity, float catchUp, bool smoothing = false) {
    CtcDragTuning tuning;
    tuning.DragSensitivity = sensitivity;
    tuning.CatchUpRate = catchUp;
    tuning.UseSmoothing = smoothing;
    return tuning;
}

using test::R;
using test::B;
using test::G;

// A tap expects no report, while a drag that ends on its starting cell expects a rejected one:
// compare TapSelectsAndDeselects with TwoOutTwoBackIsRejected. The end cell is the nearest whole
// one the rules allow, so 3.3 cells of travel ends at 3 and exactly 0.5 ends at 1 if that cell is
// free.
std::vector<DragCase> Cases() {
    // One row of five floor cells, so a block at x 0 has four free cells to its right.
    const auto row5 = DrawLevel({"....."});
    const auto board3 = DrawLevel({"...", "...", "..."});
    // Against a wall the block is drawn 0.06 of a cell past its last free position. In
    // PulledBackFromAWallFollowsAtOnce two cells are free, so asking for 4 draws 2.06, and pulling
    // back to 3.5 draws 1.56: the half cell counts at once instead of first using up the excess.
    // In PastTheFarSideTheAxisFreezesAndReengagesWithoutAJump the block stays at 0.06 while the
    // finger goes to -1 and back to 0.25, then a move from 0.25 to 0 draws 0.06 - 0.25 = -0.19.
    return {
        {"TapSelectsAndDeselects", With(row5, {Block({{1, 0}}, R)}), {GrabOf(0), IsSelected(0), ReleaseOf(0), IsUnselected(0), CellsAt(0, 1, 0)}, {}},
        // Both straight moves are free and the blend lifts the minor axis past a whole cell, but
        // the combined move stops a cell short: only that much is written into the model.
        {"BlendedDiagonalRebasesOnlyWhereTheRulesAllow", With(DrawLevel({"....", "....."}), {Block({{0, 0}}, R)}),
         {GrabOf(0), JumpTo(4, 1.05f), CellsAt(0, 3, 1), ReleaseOf(0), CellsAt(0, 3, 1)}, {{true, {0, 0}, {3, 1}}}, 1, 1, Tuned(1, 12)},
        {"PushedIntoAWallDrawsAnInsetAndSnapsBack",
         With(DrawLevel({"..."}), {Block({{2, 0}}, R)}),
         {GrabOf(0), DragTo(1, 0), DrawnAt(0, 0.06f, 0), ReleaseOf(0), DrawnAt(0, 0, 0), CellsAt(0, 2, 0)},
         {{false, {2, 0}, {2, 0}}}},
        {"ExactHalfSnapsAwayFromZero", With(row5, {Block({{0, 0}}, R)}), {GrabOf(0), JumpTo(0.5f, 0), ReleaseOf(0), CellsAt(0, 1, 0)},
         {{true, {0, 0}, {1, 0}}}, 1, 1, Tuned(1, 12)},
        {"HalfTowardAWallStays", With(DrawLevel({".."}), {Block({{1, 0}}, R)}), {GrabOf(0), JumpTo(0.5f, 0), DrawnAt(0, 0.06f, 0), ReleaseOf(0), CellsAt(0, 1, 0)},
         {{false, {1, 0}, {1, 0}}}, 1, 1, Tuned(1, 12)},
        {"HorizontalLockIgnoresVertical", With(board3, {test::Locked(Block({{0, 0}}, R), CtcOrientation::Horizontal)}),
         {GrabOf(0), DragTo(2, 1.7f), DrawnAt(0, 2, 0), ReleaseOf(0), CellsAt(0, 2, 0)}, {{true, {0, 0}, {2, 0}}}},
        {"VerticalLockIgnoresHorizontal", With(board3, {test::Locked(Block({{0, 0}}, R), CtcOrientation::Vertical)}),
         {GrabOf(0), DragTo(1.7f, 2), DrawnAt(0, 0, 2), ReleaseOf(0), CellsAt(0, 0, 2)}, {{true, {0, 0}, {0, 2}}}},
        {"PulledBackFromAWallFollowsAtOnce", With(DrawLevel({"..."}), {Block({{0, 0}}, R)}),
         {GrabOf(0), DragTo(4, 0), DrawnAt(0, 2.06f, 0), DragTo(3.5f, 0), DrawnAt(0, 1.56f, 0), ReleaseOf(0), CellsAt(0, 2, 0)},
         {{true, {0, 0}, {2, 0}}}, 1, 1, Tuned(0.8f, 0)},
        {"PastTheFarSideTheAxisFreezesAndReengagesWithoutAJump", With(DrawLevel({"..."}), {Block({{2, 0}}, R)}),
         {GrabOf(0), JumpTo(1, 0), DrawnAt(0, 0.06f, 0), JumpTo(-1, 0), DrawnAt(0, 0.06f, 0), JumpTo(0.25f, 0), DrawnAt(0, 0.06f, 0), JumpTo(0, 0),
          DrawnAt(0, -0.19f, 0), ReleaseOf(0), CellsAt(0, 2, 0)},
         {{false, {2, 0}, {2, 0}}}, 1, 1, Tuned(0.8f, 0)},
        {"ThreeCellsUnderHalfPastReportsTheWholeGesture", With(row5, {Block({{0, 0}}, R)}), {GrabOf(0), DragTo(3.3f, 0), ReleaseOf(0), CellsAt(0, 3, 0)},
         {{true, {0, 0}, {3, 0}}}},
        {"TwoOutTwoBackIsRejected", With(row5, {Block({{0, 0}}, R)}), {GrabOf(0), DragTo(2, 0), DragTo(0, 0), ReleaseOf(0), CellsAt(0, 0, 0)},
         {{false, {0, 0}, {0, 0}}}},
        {"LeadersLastCaptureEndsTheDrag", With(DrawLevel({"..r.."}), {Block({{0, 0}}, R, 1)}),
         {GrabOf(0), DragTo(4, 0), CellsAt(0, 2, 0), ReleaseOf(0), CellsAt(0, 2, 0)}, {{true, {0, 0}, {2, 0}}}, 1, 0},
        {"CutOffPartnerSnapsAndStays",
         With(DrawLevel({".....", "..b..", "....."}), {Block({{0, 0}}, R, 5, 1), Block({{0, 1}}, B, 1, 1), Block({{0, 2}}, G, 5, 1)}),
         {GrabOf(0), DragTo(4, 0), CellsAt(2, 2, 2), DrawnAt(2, 2, 0), ReleaseOf(0), CellsAt(0, 4, 0), CellsAt(1, 1, 1), CellsAt(2, 2, 2)},
         {{true, {0, 0}, {4, 0}}}},
        {"TimeUpDuringADragCommitsTheSafeStop", With(row5, {Block({{0, 0}}, R)}),
         {GrabOf(0), DragTo(1.3f, 0), TimeRunsOut(), IsUnselected(0), CellsAt(0, 1, 0), ReleaseOf(0), CellsAt(0, 1, 0)}, {{true, {0, 0}, {1, 0}}}, 1, 0},
        {"TimeUpDuringASlideCommitsTheSafeStop", With(row5, {Block({{0, 0}}, R)}),
         {GrabOf(0), DragTo(2, 0), RunFrames(40), ReleaseOf(0), RunFrames(1), TimeRunsOut(), IsUnselected(0), CellsAt(0, 2, 0), RunFrames(30),
          CellsAt(0, 2, 0)},
         {{true, {0, 0}, {2, 0}}}, 1, 1, Tuned(0.8f, 12, true)},
        {"SmoothedSlideCommitsWhenSettledWhileAnotherIsGrabbed", With(DrawLevel({".....", "....."}), {Block({{0, 0}}, R), Block({{0, 1}}, B)}),
         {GrabOf(0), DragTo(1.6f, 0), RunFrames(40), ReleaseOf(0), GrabOf(1), IsSelected(1), RunFrames(90), CellsAt(0, 2, 0), DrawnAt(0, 2, 0),
          IsSelected(1), ReleaseOf(1)},
         {{true, {0, 0}, {2, 0}}}, 2, 2, Tuned(0.8f, 12, true)},
    };
}

class CtcDragCoreTest : public test::CtcCommandTest {
protected:
    // May be called again within one test, as the table does, and replaces the layout and cores.
    // It leaves the feedback and the clock alone, so the caller resets those.
    void Prepare(const CaptureCatLevelData& level, CtcDragTuning tuning, float cellSize = 1.5f) {
        // Comes first because the layout below reads the board this creates.
        SetUpLevel(level);
        // The origin is off zero so that world and cell coordinates differ. With cells of 1.5, the
        // centre of cell (0, 0) lies at (-2.25, 2.75).
        _layout = std::make_unique<FixtureDragLayout>(Board(), cellSize, Vector2{-3, 2});
        _calculator = std::make_shared<CtcBlockMovementCalculator>();
        for (auto& [id, core] : _layout->Cores) {
            core->Tuning() = tuning;
            core->Initialize({_layout.get(), &Commands(), &_feedback, _calculator, Container()});
            // The baseline for Drawn checks. It is taken once here and not at each grab, so after
            // a second grab the offsets still count from the level's start.
            _initial[id] = _layout->Views[id]->Position;
        }
        _tuning = tuning;
    }

    void Run(const Gesture& g) {
        const float cell = _layout->CellSize();
        // The lookup runs for every kind of gesture, and at() throws if the block has no core.
        auto& core = *_layout->Cores.at(g.kind == Gesture::Drag || g.kind == Gesture::Jump ? _grabbed : g.block);
        // Remembers the finger as well as sending it, because the next Drag starts its path from
        // there.
        const auto event = [&](Vector2 finger) {
            _now += 1.0f / 60;
            _finger = finger;
            core.Drag(finger, _now);
        };
        switch (g.kind) {
            case Gesture::Grab:
                _grabbed = g.block;
                // The finger lands on the drawn centre of the block, wherever earlier gestures
                // have left it.
                _grabFinger = _finger = _layout->Views[g.block]->Position;
                core.Grab(_finger, _now);
                break;
            case Gesture::Drag: {
                // The target counts from the grab and not from the last event, so DragTo(0, 0)
                // brings the finger back to where it started. With cells of 1.5 and a sensitivity
                // of 0.8, x 1 is 1.5 / 0.8 = 1.875 world units of finger travel.
                const Vector2 to = _grabFinger + Vector2{g.x, g.y} * (cell / _tuning.DragSensitivity);
                const Vector2 from = _finger;
                // Keeps each event to at most a fifth of a cell, so 0.9 cells of finger travel
                // takes ceil(4.5) = 5 events. The minimum of 1 sends an event even if the finger
                // is already there.
                const int steps = std::max(1, static_cast<int>(std::ceil((to - from).Length() / (0.2f * cell))));
                for (int i = 1; i <= steps; ++i) event(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
                break;
            }
            // One event for the whole distance, so the core has to cope with a leap over several
            // cells.
            case Gesture::Jump: event(_grabFinger + Vector2{g.x, g.y} * (cell / _tuning.DragSensitivity)); break;
            case Gesture::Release: core.Release(); break;
            case Gesture::Frames:
                for (int i = 0; i < static_cast<int>(g.x); ++i) {
                    _now += 1.0f / 60;
                    // Steps every core and not just the grabbed one, since a released block may
                    // still be sliding while another is held.
                    for (auto& [id, each] : _layout->Cores) each->Step(1.0f / 60);
                }
                break;
            case Gesture::TimeUp:
                for (auto& [id, each] : _layout->Cores) each->ForceFinalizeOnTimeUp();
                break;
            case Gesture::Drawn: {
                // Divided by the cell size, so the expected numbers hold for whatever cell size
                // Prepare was given. The tolerance of 0.01 is fine enough to tell the 0.06 wall
                // inset from no inset.
                const Vector2 drawn = (_layout->Views[g.block]->Position - _initial[g.block]) / cell;
                EXPECT_NEAR(drawn.x, g.x, 0.01f);
                EXPECT_NEAR(drawn.y, g.y, 0.01f);
                break;
            }
            case Gesture::Cells:
                // A block is located by the lowest x and y of its cells. The extra parentheses
                // keep the macro from splitting its arguments at the comma inside the braces.
                EXPECT_EQ(CtcCellUtils::GetBounds(Board().GetBlockById(g.block)->Cells).first, (Vector2Int{static_cast<int>(g.x), static_cast<int>(g.y)}));
                break;
            case Gesture::Selected: EXPECT_EQ(Board().GetBlockById(g.block)->State(), CtcBlockState::Selected); break;
            case Gesture::Unselected: EXPECT_EQ(Board().GetBlockById(g.block)->State(), CtcBlockState::Unselected); break;
        }
    }

    std::unique_ptr<FixtureDragLayout> _layout;
    std::shared_ptr<CtcBlockMovementCalculator> _calculator;
    RecordingDragFeedback _feedback;
    std::map<int, Vector2> _initial;
    CtcDragTuning _tuning;
    // Seconds on the made-up clock. A grab or release passes no time.
    float _now = 10;
    int _grabbed = 0;
    Vector2 _grabFinger;
    Vector2 _finger;
};

TEST_F(CtcDragCoreTest, InjectedGesturesMoveCaptureAndReport) {
    for (const DragCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        // All cases run in one fixture object, so the counts and reports of the case before must
        // be cleared.
        _feedback = {};
        _now = 10;
        Prepare(c.level, c.tuning);
        for (std::size_t i = 0; i < c.gestures.size(); ++i) {
            SCOPED_TRACE("gesture " + std::to_string(i));
            Run(c.gestures[i]);
        }
        EXPECT_EQ(_feedback.GrabSounds, c.grabSounds);
        EXPECT_EQ(_feedback.ReleaseSounds, c.releaseSounds);
        // Stops here on a mismatch, because the loop below indexes both lists together.
        ASSERT_EQ(_feedback.Reports.size(), c.reports.size());
        std::vector<Vector2Int> interactions;
        for (std::size_t i = 0; i < c.reports.size(); ++i) {
            const auto& got = _feedback.Reports[i];
            EXPECT_EQ(got.OutcomeValue, c.reports[i].completed ? GameElementDragged::Outcome::Completed : GameElementDragged::Outcome::Rejected);
            EXPECT_EQ((Vector2Int{static_cast<int>(*got.CellStartX), static_cast<int>(*got.CellStartY)}), c.reports[i].start);
            EXPECT_EQ((Vector2Int{static_cast<int>(*got.CellEndX), static_cast<int>(*got.CellEndY)}), c.reports[i].end);
            // The interaction is expected to carry the cell the drag started from, so a move from
            // (0, 0) to (3, 0) yields (0, 0).
            if (c.reports[i].completed) interactions.push_back(c.reports[i].start);
        }
        EXPECT_EQ(_feedback.Interactions, interactions);
        EXPECT_EQ(_layout->LockOwner, nullptr) << "the drag lock outlives the gesture";
        // The look given to the view must agree with the state in the model for every block that
        // has a view.
        for (const auto& [id, view] : _layout->Views) EXPECT_EQ(view->Selected, Board().GetBlockById(id)->State() == CtcBlockState::Selected) << id;
    }
}

// The block has room for one cat, so the drag ends by itself when it reaches the cat. No second
// ReleaseOf is sent, and the move and the lock must be settled without it.
TEST_F(CtcDragCoreTest, TapMovesNothingAndLastCaptureRaisesDepletedOnce) {
    Prepare(With(DrawLevel({"..r.."}), {Block({{0, 0}}, R, 1)}), {});
    auto& view = *_layout->Views[0];
    Run(GrabOf(0));
    EXPECT_EQ(view.Interactions, 1);
    Run(ReleaseOf(0));
    EXPECT_EQ(view.MovesCompleted, 0);
    Run(GrabOf(0));
    Run(DragTo(4, 0));
    EXPECT_EQ(view.Captured, 1);
    // Comparing the whole list checks two things: the notice came once, and it said this was the
    // last block.
    EXPECT_EQ(view.Depleted, std::vector<bool>{true}) << "the level's last block takes its last cat";
    EXPECT_EQ(view.MovesCompleted, 1);
    EXPECT_EQ(Board().GetBlockById(0)->State(), CtcBlockState::BeingDestroyed);
    EXPECT_EQ(_layout->LockOwner, nullptr);
}

TEST_F(CtcDragCoreTest, DragReportCarriesTheLevelAndCountsTouches) {
    Prepare(With(DrawLevel({"....."}), {Block({{0, 0}}, R)}), {});
    // The second grab starts where the first move ended, so the second report should run from cell
    // 1 to cell 2.
    for (int gesture = 0; gesture < 2; ++gesture) {
        Run(GrabOf(0));
        Run(DragTo(1, 0));
        Run(ReleaseOf(0));
    }
    ASSERT_EQ(_feedback.Reports.size(), 2u);
    const auto& second = _feedback.Reports[1];
    EXPECT_EQ(_feedback.Reports[0].TouchNumber, 1);
    EXPECT_EQ(second.TouchNumber, 2);
    EXPECT_EQ(second.Gameplay, MiniGameType::CaptureCat);
    // Pins the number behind the enum value as well, so renumbering the enum fails here.
    EXPECT_EQ(static_cast<int>(second.Gameplay), 7);
    EXPECT_EQ(second.LevelId, Container()->LevelDataInterface()->LevelGuid().ToString('D'));
    // The four screen values are the fixed ones that RecordingDragFeedback hands out.
    EXPECT_EQ(second.ScreenX, 320);
    EXPECT_EQ(second.ScreenY, 640);
    EXPECT_EQ(second.ScreenW, 720);
    EXPECT_EQ(second.ScreenH, 1280);
    EXPECT_EQ(*second.CellStartX, 1);
    EXPECT_EQ(*second.CellEndX, 2);
    EXPECT_FALSE(second.BoardState.has_value());
}

// Diagonal drags blend toward what the combined move reaches; whatever the finger does, the
// whole cells written into the model are ones the rules allow.
TEST_F(CtcDragCoreTest, RebasingNeverWritesABlockIntoAWallOrAnotherBlock) {
    // Spaces in the drawing are holes in the floor. The dragged block is two cells wide and the
    // other stands still as an obstacle.
    Prepare(With(DrawLevel({"... .", ". ...", "...  ", ".. .."}), {Block({{0, 0}, {1, 0}}, R), Block({{4, 3}}, B)}), {});
    // A fixed seed makes a failing walk repeat on the same standard library.
    std::mt19937 random(95);
    std::uniform_real_distribution<float> step(-0.7f, 0.7f);
    // The block's own pointer goes into the check so that it does not count as its own obstacle.
    const auto valid = [&] {
        for (const auto& block : Board().Blocks())
            for (Vector2Int cell : block->Cells) {
                if (!Board().IsFloor(cell) || Board().IsOccupiedByBlock(cell, block.get())) return false;
            }
        return true;
    };
    for (int gesture = 0; gesture < 20; ++gesture) {
        Run(GrabOf(0));
        // Adds up the random steps, because JumpTo takes a position from the grab and not a step.
        // After 30 steps of up to 0.7 the finger may be as much as 21 cells away, far off the
        // board.
        Vector2 at;
        for (int i = 0; i < 30; ++i) {
            at += Vector2{step(random), step(random)};
            Run(JumpTo(at.x, at.y));
            // Checked after each event and not just at release, because whole cells are written
            // into the model while the drag is still going on.
            ASSERT_TRUE(valid()) << "gesture " << gesture << " event " << i;
        }
        Run(ReleaseOf(0));
        ASSERT_TRUE(valid()) << "gesture " << gesture;
    }
}

}  // namespace
}  // namespace parlor::capturecat
