/*
 * Drives three scene views built from their templates and checks what they show as progress,
 * pending animations and clicks change. The daily and game-progress bars share one protocol:
 * SetProgress places the bar at once, SetAnimateTo stores a target, and AnimateProgressChange
 * moves to that target and uses it up. The chef view hands back a task from Show that may wait for
 * its button. Tweens advance through Tick, so the tests check a state, tick, then check again.
 */
#include <gtest/gtest.h>

#include "Ui/Components/SceneViews/ChefView.h"
#include "Ui/Components/SceneViews/DailyView.h"
#include "Ui/Components/SceneViews/GameProgressView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace parlor {
namespace {

// The daily and game-progress views from their templates on a canvas.
class SceneViewsTest : public test::EngineTest {
protected:
    // The templates are registered before Instantiate asks for them by key, and the views are
    // placed under a canvas object that already has its rect transform.
    void SetUp() override {
        DailyView::RegisterTemplate(engine->Templates());
        GameProgressView::RegisterTemplate(engine->Templates());
        ChefView::RegisterTemplate(engine->Templates());
        canvas = engine->Scenes().ActiveScene().CreateObject("Canvas");
        canvas->EnsureRectTransform();
        canvas->AddComponent<engine::Canvas>();
        daily = engine->Templates().Instantiate(DailyView::TemplateKey, canvas)->GetComponent<DailyView>();
        progress = engine->Templates().Instantiate(GameProgressView::TemplateKey, canvas)->GetComponent<GameProgressView>();
        chef = engine->Templates().Instantiate(ChefView::TemplateKey, canvas)->GetComponent<ChefView>();
    }

    engine::GameObject* canvas = nullptr;
    DailyView* daily = nullptr;
    GameProgressView* progress = nullptr;
    ChefView* chef = nullptr;
};

TEST_F(SceneViewsTest, TheDailyBarShowsAtLeastItsLeastProgressAndNothingAtZero) {
    const struct {
        // A small progress is raised so that it can be seen: 0.05 gives a bar of 0.1, while 0.6
        // stays as it is. The zero case comes after the full one, so it also checks that the fill
        // and the completed mark go away again. A bar of -1 means the value is not compared, since
        // the fill is hidden.
        float progress;
        bool fill;
        float bar;
        bool completed;
    } cases[] = {{0.05f, true, 0.1f, false}, {0.6f, true, 0.6f, false}, {1.0f, true, 1.0f, true}, {0.0f, false, -1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        daily->SetProgress(c.progress);
        EXPECT_EQ(daily->IsFillShown(), c.fill);
        EXPECT_EQ(daily->IsCompletedShown(), c.completed);
        if (c.bar >= 0) {
            EXPECT_FLOAT_EQ(daily->ProgressBar()->Value(), c.bar);
        }
    }
}

TEST_F(SceneViewsTest, OneSetAnimateToAnimatesOnceAndWithoutOneNothingMoves) {
    daily->SetProgress(0.2f);
    daily->AnimateProgressChange();
    Tick(30);
    EXPECT_FLOAT_EQ(daily->ProgressBar()->Value(), 0.2f) << "nothing pending";

    // The tween must still be under way after 5 ticks and done after 25, so the waits of 30 ticks
    // elsewhere in this test are long enough to reveal an unwanted move.
    daily->SetAnimateTo(1.0f);
    daily->AnimateProgressChange();
    Tick(5);
    EXPECT_GT(daily->ProgressBar()->Value(), 0.2f);
    EXPECT_LT(daily->ProgressBar()->Value(), 1.0f) << "a tween, not a jump";
    Tick(20);
    EXPECT_FLOAT_EQ(daily->ProgressBar()->Value(), 1.0f);
    EXPECT_TRUE(daily->IsCompletedShown());

    // SetProgress takes the bar back from 1.0 to 0.5 at once. If the earlier target were still
    // stored, the next call would carry it up to 1.0 again.
    daily->SetProgress(0.5f);
    daily->AnimateProgressChange();
    Tick(30);
    EXPECT_FLOAT_EQ(daily->ProgressBar()->Value(), 0.5f) << "the target was used up";

    // One of four puts the bar at 0.25 before it climbs to 0.75.
    progress->SetProgress(1, 4);
    progress->SetAnimateTo(0.75f);
    engine::Task<void> first = progress->AnimateProgressChange();
    Tick(30);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_FLOAT_EQ(progress->ProgressBar()->Value(), 0.75f);
    progress->SetProgress(1, 4);
    // With no target pending the returned task is complete before any tick, so a caller awaiting
    // it is not held up.
    EXPECT_TRUE(progress->AnimateProgressChange().IsCompleted());
    Tick(30);
    EXPECT_FLOAT_EQ(progress->ProgressBar()->Value(), 0.25f);
}

TEST_F(SceneViewsTest, GameProgressShowsCountsAndWithoutGameModesOnlyTheCompletedCountOnAFullBar) {
    progress->EnableGameModes(true);
    progress->SetProgress(2, 5);
    EXPECT_EQ(progress->ProgressBarText()->GetText(), "2/5");
    EXPECT_FLOAT_EQ(progress->ProgressBar()->Value(), 0.4f);
    // Zero hides the fill here as well, and the bar value itself is 0.
    progress->SetProgress(0, 5);
    EXPECT_FALSE(progress->IsFillShown());
    EXPECT_FLOAT_EQ(progress->ProgressBar()->Value(), 0.0f);

    // Without game modes the total is left out: 2 of 5 reads "2", and the bar stands at 1.0
    // instead of 0.4. SetProgress is called again after the switch, so the test does not rely on
    // EnableGameModes redrawing by itself.
    progress->EnableGameModes(false);
    progress->SetProgress(2, 5);
    EXPECT_EQ(progress->ProgressBarText()->GetText(), "2");
    EXPECT_TRUE(progress->IsFillShown());
    EXPECT_FLOAT_EQ(progress->ProgressBar()->Value(), 1.0f);
}

TEST_F(SceneViewsTest, TheChefWaitsForItsButtonOnlyWhenAskedAndHidesAfterItsAnimation) {
    chef->ConfigureForClick(false);
    EXPECT_TRUE(chef->Show("Hello").IsCompleted());
    EXPECT_EQ(chef->MessageText()->GetText(), "Hello");

    chef->ConfigureForClick(true);
    // The task stays open however many ticks pass here, and the click completes it within the
    // call, with no tick in between.
    engine::Task<void> shown = chef->Show("Tap me");
    Tick(10);
    EXPECT_FALSE(shown.IsCompleted());
    chef->CloseButton()->InvokeClick();
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(chef->IsWaitingForClick());
    chef->CloseButton()->InvokeClick();  // unbound: nothing more to answer

    chef->Hide();
    // The object has to stay active for the first 20 ticks, or the hide animation would be cut
    // off, and be inactive by 40.
    Tick(20);
    EXPECT_TRUE(chef->GetGameObject().ActiveSelf()) << "while the hide plays";
    Tick(20);
    EXPECT_FALSE(chef->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace parlor
