/*
 * Exercises the bar of level goals: how it reuses its cells, raises them in sorting order,
 * collapses completed ones and places itself. The fixture owns the goals and passes their
 * addresses to the bar, which matches later updates by pointer. Cells are built asynchronously, so
 * a test shows goals through Show, which ticks until they are ready, before reaching for a cell.
 * Timings are counted in ticked frames.
 */
#include "Ui/Hud/LevelObjectivesUiWidget.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "Game/Core/ILevelObjectiveModel.h"
#include "Ui/Hud/ObjectiveItemView.h"
#include "engine/async/CancellationToken.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParticleEmitter.h"
#include "support/UiServicesFixture.h"

namespace parlor {
namespace {

// A goal whose remaining amount the test can change directly; the cell picks the new value up when
// UpdateObjective is called, not from the write itself.
struct Goal : ILevelObjectiveModel {
    explicit Goal(int left) : left(left) {}
    int AmountLeft() const override { return left; }
    int left;
};

constexpr int HudOrder = 40;

// The HUD's goals bar on a canvas sorted at HudOrder, with the real cell template.
class LevelObjectivesUiWidgetTest : public test::UiServicesTest {
protected:
    void SetUp() override {
        ObjectiveItemView::RegisterTemplate(engine->Templates());
        Boot();
        // The order is set before NewBar passes this canvas to the bar, as the tests expect cells
        // to rest at 40 and measure every raise from there.
        canvasRoot->GetComponent<engine::Canvas>()->SetSortingOrder(HudOrder);
        NewBar();
    }
    void NewBar() {
        // Each call builds a fresh bar and repoints bar to it, so a test that needs an empty one
        // can call this again. Goals from earlier bars stay in the deque.
        bar = LevelObjectivesUiWidget::Build(*windowContainer->GetGameObject().CreateChild("Objectives"));
        bar->InitAbstract(Context());
        bar->ApplyPosition(false, canvasRoot->GetComponent<engine::Canvas>());
    }
    // `amounts` as goals of their own, set up on the bar and built.
    void Show(const std::vector<int>& amounts) {
        std::vector<std::pair<const ILevelObjectiveModel*, std::string>> objectives;
        // Goals are appended, never cleared, so the newest set is at the end of the deque; the
        // pointer handed to the bar is to the stored element, not to a temporary.
        for (int amount : amounts) objectives.emplace_back(&goals.emplace_back(amount), "circle");
        bar->Setup(std::move(objectives));
        // Bounded at 10 frames, so a build that never finishes fails the assertion below rather
        // than hanging the run.
        for (int i = 0; i < 10 && !bar->ItemsReady()->IsCompleted(); ++i) Tick();
        ASSERT_TRUE(bar->ItemsReady()->IsCompletedSuccessfully());
        Tick();
    }
    ObjectiveItemView& Cell(std::size_t index) { return *bar->Items().at(index); }
    bool Hidden(ObjectiveItemView& cell) { return !cell.GetGameObject().Find("Visual")->ActiveSelf(); }

    LevelObjectivesUiWidget* bar = nullptr;
    std::deque<Goal> goals;  // stable addresses
};

// One rebuild: the goals shown first, the goals shown next, and how many cells the bar should then
// own. That is the larger of the two sizes, since surplus cells are kept: 3 then 2 gives 3, and 2
// then 4 gives 4.
struct RebuildCase {
    const char* name;
    std::vector<int> before;
    std::vector<int> after;
    bool completeLast;  // the last cell of `before` was collapsed
    std::size_t cells;
};

TEST_F(LevelObjectivesUiWidgetTest, ANewSetOfGoalsReusesTheCellsAndMakesOnlyTheMissingOnes) {
    const std::vector<RebuildCase> cases = {
        {"two after three", {5, 6, 7}, {1, 2}, false, 3},
        {"two after three, the third completed", {5, 6, 7}, {1, 2}, true, 3},
        {"four after two", {5, 6}, {1, 2, 3, 4}, false, 4},
    };
    for (const RebuildCase& c : cases) {
        SCOPED_TRACE(c.name);
        NewBar();
        Show(c.before);
        std::vector<ObjectiveItemView*> first;
        // Raw pointers are kept to compare identity after the rebuild; equal contents alone would
        // not prove that a cell was reused.
        for (const auto& item : bar->Items()) first.push_back(item.Get());
        ASSERT_EQ(first.size(), c.before.size());
        if (c.completeLast) {
            bar->UpdateObjective(&goals.back(), true);
            // A collapse waits 50 frames and takes 18, so 80 frames run past its end and the width
            // reaches 0.
            Tick(80);
            ASSERT_FLOAT_EQ(first.back()->MinWidth(), 0.0f);
        }
        Show(c.after);
        ASSERT_EQ(bar->Items().size(), c.cells);
        for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(bar->Items()[i].Get(), first[i]) << "cell " << i << " reused";
        for (std::size_t i = 0; i < c.cells; ++i) {
            ObjectiveItemView& cell = Cell(i);
            if (i < c.after.size()) {
                // Counts back from the end of the deque. In the first case it holds 5, 6, 7, 1, 2,
                // so cell 0 maps to index 5 - 2 + 0 = 3, the goal with 1 left.
                EXPECT_EQ(cell.Params()->Model, &goals[goals.size() - c.after.size() + i]) << i;
                EXPECT_EQ(cell.CountText(), std::to_string(c.after[i])) << i;
                EXPECT_FALSE(cell.IsCleanedUp()) << i;
                EXPECT_FALSE(Hidden(cell)) << i;
                EXPECT_EQ(cell.SortingOrder(), HudOrder) << i;
            } else {
                EXPECT_TRUE(cell.IsCleanedUp()) << "surplus cell " << i;
                // A collapsed cell gets its width back instead of hiding.
                EXPECT_EQ(Hidden(cell), !c.completeLast) << i;
                EXPECT_FLOAT_EQ(cell.MinWidth(), ObjectiveItemView::CellSize) << i;
                EXPECT_FALSE(cell.IsCompleted()) << i;
            }
        }
    }
}

TEST_F(LevelObjectivesUiWidgetTest, ASelectedCellStaysRaisedUntilThirtyFramesAfterTheLastSelectWhateverTheTimeScale) {
    Show({4, 9});
    // At a quarter of normal speed, a hold measured in scaled time would last about 120 frames and
    // fail the last check.
    engine->GetTime().SetTimeScale(0.25f);
    goals[0].left = 3;
    bar->UpdateObjective(&goals[0], false);
    EXPECT_EQ(Cell(0).CountText(), "3");
    EXPECT_EQ(Cell(0).SortingOrder(), HudOrder + 1);
    EXPECT_EQ(Cell(1).SortingOrder(), HudOrder);
    Tick(20);
    bar->UpdateObjective(&goals[0], false);
    // This is 48 frames after the first select but 28 after the second, so only a hold restarted
    // by the second is still up. Four more frames make 32, past the 30.
    Tick(28);
    EXPECT_EQ(Cell(0).SortingOrder(), HudOrder + 1) << "held from the second select";
    Tick(4);
    EXPECT_EQ(Cell(0).SortingOrder(), HudOrder);

    // A goal the bar was never given must change nothing, neither as an ordinary update nor as a
    // completion.
    Goal stranger(1);
    bar->UpdateObjective(&stranger, false);
    bar->UpdateObjective(&stranger, true);
    EXPECT_EQ(Cell(0).SortingOrder(), HudOrder);
    EXPECT_FALSE(Cell(0).IsCompleted());
    EXPECT_FALSE(Cell(1).IsCompleted());
}

TEST_F(LevelObjectivesUiWidgetTest, ACompletedCellCollapsesAfterFiftyFramesOverEighteenAndACleanUpRestoresIt) {
    Show({2});
    ObjectiveItemView& cell = Cell(0);
    goals[0].left = 0;
    bar->UpdateObjective(&goals[0], true);
    EXPECT_TRUE(cell.IsCompleted());
    EXPECT_EQ(cell.SortingOrder(), HudOrder + 1);
    EXPECT_EQ(cell.CountText(), "0") << "a completion recounts: a done goal never reads what was left before";
    Tick(12);
    auto* particles = cell.GetGameObject().Find("Visual")->Find("CompleteParticles")->GetComponent<engine::UiParticleEmitter>();
    EXPECT_GT(particles->ParticleCount(), 0u) << "the complete animation's event bursts";
    // Now 48 frames since completion, two short of the 50-frame wait, so the width is still
    // untouched.
    Tick(36);
    EXPECT_FLOAT_EQ(cell.MinWidth(), ObjectiveItemView::CellSize) << "still waiting";
    // At frame 59 the collapse is 9 of 18 frames in. Out-cubic at one half has covered 1 - 0.5^3 =
    // 0.875, leaving about an eighth of the width, well under the half allowed.
    Tick(11);
    EXPECT_GT(cell.MinWidth(), 0.0f) << "collapsing";
    EXPECT_LT(cell.MinWidth(), ObjectiveItemView::CellSize * 0.5f) << "out-cubic: most of it early";
    // Frame 71 is past the end at 50 + 18 = 68.
    Tick(12);
    EXPECT_FLOAT_EQ(cell.MinWidth(), 0.0f);

    cell.CleanUp();
    EXPECT_FALSE(cell.IsCompleted());
    EXPECT_FLOAT_EQ(cell.MinWidth(), ObjectiveItemView::CellSize);
    EXPECT_FALSE(Hidden(cell)) << "a completed cell is not hidden by its clean-up";
}

TEST_F(LevelObjectivesUiWidgetTest, ALiftAskedBeforeTheGoalsWaitsForTheirCellsAndZeroTakesItBack) {
    // Before Setup there is no task to wait on at all, so the optional is empty; the lift has to
    // wait for one to appear.
    EXPECT_FALSE(bar->ItemsReady().has_value());
    engine::Task<void> lift = bar->SetDeltaForObjectivesAsync(100, {});
    Tick(5);
    EXPECT_FALSE(lift.IsCompleted());
    Show({1, 2});
    ASSERT_TRUE(lift.IsCompletedSuccessfully());
    for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(Cell(i).SortingOrder(), HudOrder + 100) << i;
    // The raise for a selected cell adds to the lift: 40 + 100 + 1 = 141.
    bar->UpdateObjective(&goals[1], false);
    EXPECT_EQ(Cell(1).SortingOrder(), HudOrder + 101) << "a pop is above the lift";

    engine::Task<void> lower = bar->SetDeltaForObjectivesAsync(0, {});
    Tick();
    ASSERT_TRUE(lower.IsCompletedSuccessfully());
    EXPECT_EQ(Cell(0).SortingOrder(), HudOrder);
    bar->SetDeltaForObjectivesAsync(-3, {}).Forget();
    Tick();
    EXPECT_EQ(Cell(0).SortingOrder(), HudOrder) << "a negative lift does nothing";

    engine::CancellationTokenSource gone;
    // The new bar gets no goals, so its lift cannot finish by itself and cancelling is the only
    // way this wait ends.
    NewBar();
    engine::Task<void> waiting = bar->SetDeltaForObjectivesAsync(5, gone.Token());
    gone.Cancel();
    Tick();
    EXPECT_TRUE(waiting.IsCanceled());
}

TEST_F(LevelObjectivesUiWidgetTest, TheBarSitsLowerUnderTheBundleProgress) {
    engine::RectTransform& parent = *bar->Parent();
    // A nonzero x shows that placing the bar changes y and leaves x alone.
    parent.SetAnchoredPosition({30, 0});
    bar->ApplyPosition(true, nullptr);
    EXPECT_EQ(parent.AnchoredPosition().y, LevelObjectivesUiWidget::TutorialOy);
    EXPECT_EQ(parent.AnchoredPosition().x, 30);
    bar->ApplyPosition(false, nullptr);
    EXPECT_EQ(parent.AnchoredPosition().y, LevelObjectivesUiWidget::NormalOy);
}

// The countdown box stands where the bar does: while it shows, the bar moves below it, under the
// bundle progress too, and comes back when it hides.
TEST_F(LevelObjectivesUiWidgetTest, TheBarStandsBelowTheCountdownWhileItShows) {
    struct Case {
        bool bundle;
        bool timer;
        float y;
    };
    // The rows run in order on one bar. Two timer rows follow each other, so a drop subtracted
    // from the current position instead of the base would show up in the second.
    const float drop = LevelObjectivesUiWidget::BelowTimerDrop;
    const Case cases[] = {
        {false, true, LevelObjectivesUiWidget::NormalOy - drop},
        {true, true, LevelObjectivesUiWidget::TutorialOy - drop},
        {true, false, LevelObjectivesUiWidget::TutorialOy},
        {false, false, LevelObjectivesUiWidget::NormalOy},
    };
    engine::RectTransform& parent = *bar->Parent();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bundle " << c.bundle << ", timer " << c.timer);
        // The flag is set first because the position checked is the one computed by ApplyPosition.
        bar->SetBelowTimer(c.timer);
        bar->ApplyPosition(c.bundle, nullptr);
        EXPECT_EQ(parent.AnchoredPosition().y, c.y);
    }
}

}  // namespace
}  // namespace parlor
