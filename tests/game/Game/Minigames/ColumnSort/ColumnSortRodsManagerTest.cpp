/*
 * Drives the rods, undo and extra rod managers through pointer events on a built board view, and
 * checks model, view and recorded analytics together. Start prepares a board from text, Tap
 * presses one rod and ticks the engine, and small helpers read back the latest records. The
 * managers and a fake level flow are shared through the global ServiceLocator, so they are
 * registered before Init and removed after each test. A first tap lifts a rod's top run; the next
 * one lowers it, moves it or changes the selection.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Minigames/ColumnSort/ColumnSortLevelData.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortExtraRodManager.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortGameViewManager.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortRodsManager.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortUndoManager.h"
#include "Game/Minigames/ColumnSort/Managers/IColumnSortLevelFlow.h"
#include "Game/Minigames/ColumnSort/Views/GlassView.h"
#include "Game/Minigames/ColumnSort/Views/RodHintItemView.h"
#include "Game/Minigames/ColumnSort/Views/VeilView.h"
#include "Game/Modules/Inventory/ResourceCollection.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "engine/input/PointerEventData.h"
#include "support/RecordingAnalyticsService.h"
#include "tests/game/Game/Minigames/ColumnSort/ColumnSortBoardFixture.h"

namespace parlor::columnsort {
namespace {

using test::RodNotation;

// Takes the place of the level flow: it offers a level and a board, and stores the duration of
// each state update instead of judging the board. The model pointer is not owned; Start points it
// at the fixture's current model.
class FakeFlow : public IColumnSortLevelFlow {
public:
    const ColumnSortLevelData* LevelData() const override { return &level; }
    ColumnSortLevelModel* BoardModel() override { return model; }
    void OnRodsStateUpdated(float duration) override { evaluations.push_back(duration); }

    ColumnSortLevelData level;
    ColumnSortLevelModel* model = nullptr;
    std::vector<float> evaluations;
};

class ColumnSortRodsManagerTest : public test::ColumnSortBoardTest {
protected:
    void SetUp() override {
        analytics = &AddService<test::RecordingAnalyticsService>();
        test::ColumnSortBoardTest::SetUp();
        flow->level.SetLevelGuid(Guid::Parse("c0150000-0000-4000-8000-000000000001"));
        viewParent = engine->Scenes().ActiveScene().CreateObject("Views");
        viewManager = std::make_shared<ColumnSortGameViewManager>(Prefab<ColumnSortView>{ColumnSortViewTemplates::View}, *viewParent);
        auto& global = ServiceLocator::Global();
        // Registration comes before the three Init calls, so a manager can look up the others
        // during Init whatever their order.
        global.Register<IColumnSortLevelFlow>(flow);
        global.Register<ViewManagerBase>(viewManager);
        global.Register<ColumnSortUndoManager>(undo);
        global.Register<ColumnSortRodsManager>(rods);
        global.Register<ColumnSortExtraRodManager>(extra);
        rods->Init(Context());
        undo->Init(Context());
        extra->Init(Context());
    }
    void TearDown() override {
        // The global locator outlives the test, and entries left in it would keep these managers
        // alive into the next one.
        auto& global = ServiceLocator::Global();
        global.Unregister<IColumnSortLevelFlow>();
        global.Unregister<ViewManagerBase>();
        global.Unregister<ColumnSortUndoManager>();
        global.Unregister<ColumnSortRodsManager>();
        global.Unregister<ColumnSortExtraRodManager>();
        test::ColumnSortBoardTest::TearDown();
    }
    void Start(std::initializer_list<std::string_view> rodTexts) {
        // The rods manager is told before the old view is destroyed and again once the new one
        // exists. On the first Start board is still null and this is skipped.
        if (board) {  // a new launch gets a new view, as the game manager does it
            rods->BeforeViewChanged();
            viewManager->TearDownView();
            viewManager->CreateView();
            rods->OnViewChanged();
        }
        // The assignment destroys the previous model, so the flow's raw pointer has to be renewed
        // at once.
        model = std::make_unique<ColumnSortLevelModel>(RodNotation::Rods(rodTexts));
        flow->model = model.get();
        undo->Prepare(*model);
        extra->Prepare(*model);
        built = rods->Prepare(*model, PlatformLayoutConfig::Generate(static_cast<int>(rodTexts.size())));
        Tick(40);
        rods->Launch();
        board = rods->BoardView();
        // The level's taps are kept while it plays.
        analytics->LevelStart(MiniGameType::ColumnSort, flow->level, ResourceCollection(), std::nullopt);
    }
    // Needs a Start first, since board is set there. The ticks let the lift or move play out
    // before the test looks at the result.
    void Tap(int rod) {
        board->GetRodView(rod)->OnPointerDown(pointer);
        Tick(40);
    }
    // The outcome of the last touch record, and the last click's movable and playable flags.
    int LastOutcome() {
        // In these tests a lift gives 1, and a tap on an empty rod or on the lifted rod itself
        // gives 2. A move gives 0, and so does tapping the veiled rod while another is lifted.
        const std::string wire = analytics->Typed("GameElementTouched").back().record["outcome"];
        return static_cast<int>(GameElementTouched::OutcomeFromWireString(wire).value());
    }
    std::pair<bool, bool> LastClick() {
        // Needs at least one tap since LevelStart, because back() on an empty list is undefined.
        const LevelItemClick click = analytics->LevelProgression()->itemClicks.back();
        return {click.isMovable, click.isPlayable};
    }
    const std::vector<std::pair<std::int32_t, std::int32_t>>& Moves() { return analytics->LevelProgression()->columnMoves; }
    std::vector<int> HintedRods() {
        std::vector<int> hinted;
        for (int i = 0; i < board->RodsCount(); ++i)
            if (board->GetRodView(i)->HintItem()->IsHintActive()) hinted.push_back(i);
        return hinted;
    }

    test::RecordingAnalyticsService* analytics = nullptr;
    std::shared_ptr<FakeFlow> flow = std::make_shared<FakeFlow>();
    engine::GameObject* viewParent = nullptr;
    std::shared_ptr<ColumnSortGameViewManager> viewManager;
    std::shared_ptr<ColumnSortUndoManager> undo = std::make_shared<ColumnSortUndoManager>();
    std::shared_ptr<ColumnSortRodsManager> rods = std::make_shared<ColumnSortRodsManager>();
    std::shared_ptr<ColumnSortExtraRodManager> extra = std::make_shared<ColumnSortExtraRodManager>();
    engine::PointerEventData pointer;
};

TEST_F(ColumnSortRodsManagerTest, TapsSelectDeselectAndRetargetWithTheirOutcomes) {
    Start({"rrbb", "bb..", "r...", "....", "Cg:gg.."});
    // An empty rod: nothing lifts.
    Tap(3);
    EXPECT_FALSE(rods->HasSelectedRod());
    EXPECT_EQ(LastOutcome(), 2);
    EXPECT_EQ(LastClick(), (std::pair{false, false}));

    // Lift rod 0: its blues may go to rod 1 and the empty rod 3; not to rod 2 nor the veiled rod.
    Tap(0);
    EXPECT_EQ(rods->SelectedRodIndex(), 0);
    EXPECT_EQ(LastOutcome(), 1);
    EXPECT_EQ(LastClick(), (std::pair{true, true}));
    EXPECT_EQ(HintedRods(), (std::vector<int>{1, 3}));
    EXPECT_TRUE(board->GetRodView(0)->IsLifted());

    // The same rod again: lowered.
    Tap(0);
    EXPECT_FALSE(rods->HasSelectedRod());
    EXPECT_FALSE(board->GetRodView(0)->IsLifted());
    EXPECT_EQ(LastOutcome(), 2);
    EXPECT_TRUE(HintedRods().empty());

    // A rod that cannot take the run but can be lifted itself: it is lifted instead.
    Tap(0);
    // Rod 2 has red on top, so the blues cannot land there; its own red can be lifted, and the
    // selection changes in one tap.
    Tap(2);
    EXPECT_EQ(rods->SelectedRodIndex(), 2);
    EXPECT_FALSE(board->GetRodView(0)->IsLifted());
    EXPECT_TRUE(board->GetRodView(2)->IsLifted());
    EXPECT_EQ(LastOutcome(), 1);

    // Then the veiled rod: the lifted one goes down and nothing is lifted.
    Tap(4);
    EXPECT_FALSE(rods->HasSelectedRod());
    EXPECT_FALSE(board->GetRodView(2)->IsLifted());
    EXPECT_EQ(LastOutcome(), 0);
    // Changing the selection is not a move: no evaluation is asked for and no column move is
    // logged.
    EXPECT_TRUE(flow->evaluations.empty());
    EXPECT_TRUE(Moves().empty());

    // Every tap sent its numbered touch record for this level and rod.
    auto touches = analytics->Typed("GameElementTouched");
    // Taps on rods 3, 0, 0, 0, 2 and 4 make six, including those that lifted nothing.
    ASSERT_EQ(touches.size(), 6u);
    EXPECT_EQ(touches.back().record["touch_number"], 6);
    EXPECT_EQ(touches.back().record["level_id"], "c0150000-0000-4000-8000-000000000001");
    EXPECT_EQ(touches.back().record["gameplay"], "column_sort");
    // The rod index goes into cell_x; a rod needs no second coordinate, so cell_y is null.
    EXPECT_EQ(touches.back().record["cell_x"], 4);
    EXPECT_TRUE(touches.back().record["cell_y"].is_null());
    EXPECT_EQ(rods->TouchNumber(), 6);
}

TEST_F(ColumnSortRodsManagerTest, APartialMoveIsRecordedPlayedAndFollowedByTheEvaluation) {
    Start({"rbbb", "bb..", "...."});
    Tap(0);
    // Three blues are lifted but rod 1 has two free slots: two move, one stays on rod 0, and rod 1
    // becomes bbbb.
    Tap(1);
    EXPECT_FALSE(rods->HasSelectedRod());
    EXPECT_EQ(LastOutcome(), 0);
    EXPECT_EQ(LastClick(), (std::pair{true, true}));
    EXPECT_EQ(RodNotation::Describe(*model), RodNotation::Describe(ColumnSortLevelModel(RodNotation::Rods({"rb..", "bbbb", "...."}))));
    ASSERT_EQ(flow->evaluations.size(), 1u);
    EXPECT_GT(flow->evaluations[0], 1.0f) << "the completed rod's glass is part of the wait";
    ASSERT_EQ(Moves().size(), 1u);
    EXPECT_EQ(Moves()[0], std::make_pair(0, 1));
    // From rod 0 to rod 1 with two pieces: the record holds the number that moved, not the three
    // that were lifted, so undo brings back the right amount.
    EXPECT_EQ(undo->History(), (std::vector<ColumnSortMoveRecord>{{0, 1, 2, true}}));
    EXPECT_EQ(board->GetRodView(0)->ItemsCount(), 2);
    EXPECT_FALSE(board->GetRodView(0)->IsLifted());

    // Undo: the rod is no longer complete, its glass goes, only the moved pieces return.
    Tick(90);
    EXPECT_TRUE(board->GetRodView(1)->glassView->IsShown());
    EXPECT_TRUE(undo->CanApply());
    // The glass is gone as soon as the call returns, before a tick; the task itself is checked for
    // completion after the pieces have had time to travel back.
    engine::Task<void> undone = undo->ApplyAsync();
    EXPECT_FALSE(board->GetRodView(1)->glassView->IsShown());
    Tick(60);
    EXPECT_TRUE(undone.IsCompletedSuccessfully());
    EXPECT_EQ(RodNotation::Describe(*model), RodNotation::Describe(ColumnSortLevelModel(RodNotation::Rods({"rbbb", "bb..", "...."}))));
    EXPECT_EQ(board->GetRodView(0)->ItemsCount(), 4);
    EXPECT_FALSE(undo->CanApply()) << "the history is empty";
}

TEST_F(ColumnSortRodsManagerTest, UndoKeepsLiftedVeilsAndIsRefusedOnAFailedLevel) {
    Start({"rrr.", "r...", "Cr:bb..", "b..."});
    Tap(1);
    // The red from rod 1 makes rrrr on rod 0, and completing red lifts the red veil from rod 2.
    Tap(0);
    EXPECT_EQ(model->Rods()[2].Type(), RodType::Normal);
    Tick(120);
    ASSERT_TRUE(undo->CanApply());
    undo->ApplyAsync();
    Tick(60);
    EXPECT_EQ(model->Rods()[2].Type(), RodType::Normal) << "the veil stays lifted";
    EXPECT_FALSE(board->GetRodView(2)->veilView->IsShown());

    Start({"rb", "br"});  // no move fits anywhere: failed
    ASSERT_TRUE(model->IsLevelFailed());
    // Puts an entry in the history, so that the refusal comes from the failed level and not from
    // an empty history.
    undo->RecordMove(0, 1, MoveData(1, 0));
    EXPECT_FALSE(undo->CanApply());
    Tap(0);
    // The two are the taps made before the second Start; the recorder keeps its records across
    // launches, and this tap adds none.
    EXPECT_EQ(analytics->Typed("GameElementTouched").size(), 2u) << "taps on a finished level are ignored";
}

TEST_F(ColumnSortRodsManagerTest, ThreeExtraRodsAreAcceptedAndAFourthIsRefused) {
    Start({"rrb.", "bbr.", "...."});
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(extra->CanApply()) << i;
        extra->ApplyAsync();
        Tick(40);
    }
    EXPECT_FALSE(extra->CanApply());
    EXPECT_EQ(board->RodsCount(), 6);
    EXPECT_EQ(model->Rods().size(), 6u);
    // The new rods take taps like the others.
    Tap(0);
    Tap(5);
    // The blue on top of rod 0 lands on the last rod added, index 5 after three original and three
    // extra rods.
    EXPECT_EQ(model->Rods()[5].Count(), 1);
}

}  // namespace
}  // namespace parlor::columnsort
