/*
 * Tests one screen and its animator directly, without the service that stacks them. A screen is
 * instantiated from a template and given its context, then shown, hidden or interrupted while
 * ticks move time forward. Some tests go through Show and Hide to check states, callbacks and
 * analytics; others call the animator itself to look at the values an animation starts and ends
 * with. Callbacks are logged in a journal, so a refused, a finished and an interrupted request can
 * be told apart.
 */
#include "Services/UiManagerService/UiScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Services/UiManagerService/CustomAnimationComponent.h"
#include "Services/UiManagerService/ScreenAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "support/UiServicesFixture.h"

namespace parlor::uiscreentest {

using test::TestScreen;
using Journal = std::vector<std::string>;

class UiScreenTest : public test::UiServicesTest {
protected:
    void SetUp() override {
        RegisterScreenTemplate("Screen", "Shop");
        Boot();
    }
    // The context is set before the screen is handed out, so a test can call Show at once. The
    // object hangs under the window container; the caller gets only a reference.
    TestScreen& Make() {
        auto* screen = engine->Templates().Instantiate("Screen", &windowContainer->GetGameObject())->GetComponent<TestScreen>();
        screen->SetContext(Context());
        return *screen;
    }
    // Relies on the template to put a CanvasGroup on the root, as the next helper does for the
    // ScreenAnimator.
    static engine::CanvasGroup& Group(TestScreen& screen) { return *screen.GetGameObject().GetComponent<engine::CanvasGroup>(); }
    static ScreenAnimator& Animator(TestScreen& screen) { return *screen.GetGameObject().GetComponent<ScreenAnimator>(); }
    WindowCallbacks Record(const std::string& tag) {
        WindowCallbacks callbacks;
        callbacks.OnStart = [this, tag] { journal.push_back(tag + " start"); };
        callbacks.OnError = [this, tag] { journal.push_back(tag + " error"); };
        callbacks.OnEnd = [this, tag] { journal.push_back(tag + " end"); };
        return callbacks;
    }

    Journal journal;
};

TEST_F(UiScreenTest, ByDefaultAScreenFadesInOverAThirdOfASecondAndHidesAtOnce) {
    TestScreen& screen = Make();
    // Without options the screen uses its own defaults, which differ for the two directions: a
    // fade for showing and no animation for hiding.
    screen.Show(std::nullopt, Record("show"));
    EXPECT_TRUE(screen.IsAnimating());
    // A screen counts as shown only when its opening has ended, not when it begins.
    EXPECT_FALSE(screen.IsShown());
    EXPECT_EQ(journal, (Journal{"show start"}));

    Tick(9);  // 0.15 s
    // The bounds are wide on purpose: the fade must be under way, but its exact curve is not fixed
    // here.
    EXPECT_GT(Group(screen).Alpha(), 0.3f);
    EXPECT_LT(Group(screen).Alpha(), 1.0f);
    Tick(10);  // 0.317 s
    EXPECT_TRUE(screen.IsShown());
    EXPECT_FALSE(screen.IsAnimating());
    EXPECT_EQ(Group(screen).Alpha(), 1.0f);
    EXPECT_TRUE(Group(screen).Interactable());
    EXPECT_EQ(screen.subscribed, 1);
    EXPECT_EQ(journal, (Journal{"show start", "show end"}));

    screen.Hide(std::nullopt, Record("hide"));
    // There is no tick since the call to Hide, so both callbacks, the deactivation and the
    // unsubscribing have happened inside it.
    EXPECT_EQ(journal, (Journal{"show start", "show end", "hide start", "hide end"}));
    EXPECT_FALSE(screen.IsShown());
    EXPECT_FALSE(screen.GetGameObject().ActiveSelf());
    EXPECT_EQ(screen.unsubscribed, 1);
}

TEST_F(UiScreenTest, RequestsThatDoNotFitTheStateAreRefused) {
    TestScreen& screen = Make();
    // Four requests are refused here: hiding before any show, showing or hiding during the
    // fade-in, and showing once shown. Each error is reported within its own call, so two of them
    // land between the start and the end of the accepted show.
    screen.Hide(std::nullopt, Record("early hide"));
    screen.Show(std::nullopt, Record("show"));
    screen.Show(std::nullopt, Record("second show"));
    screen.Hide(std::nullopt, Record("hide while showing"));
    Tick(20);
    screen.Show(std::nullopt, Record("show when shown"));
    EXPECT_EQ(journal, (Journal{"early hide error", "show start", "second show error", "hide while showing error",
                                "show end", "show when shown error"}));
}

TEST_F(UiScreenTest, WithoutAnimationShowAndHideEndWithinTheCall) {
    TestScreen& screen = Make();
    const WindowOptions none{WindowAnimationType::None, std::nullopt};
    screen.Show(none, Record("show"));
    EXPECT_TRUE(screen.IsShown());
    screen.Hide(none, Record("hide"));
    EXPECT_FALSE(screen.IsShown());
    EXPECT_EQ(journal, (Journal{"show start", "show end", "hide start", "hide end"}));
}

TEST_F(UiScreenTest, AnInterruptedAnimationEndsAtOnceAndStillCallsItsEnd) {
    TestScreen& screen = Make();
    screen.Show(std::nullopt, Record("show"));
    Tick(3);
    // After three ticks, 0.05 s, the fade is far from done. Interrupting jumps to the final state,
    // so alpha is 1 at once and the end callback still runs.
    screen.InterruptAnimation();
    EXPECT_TRUE(screen.IsShown());
    EXPECT_FALSE(screen.IsAnimating());
    EXPECT_EQ(Group(screen).Alpha(), 1.0f);
    EXPECT_EQ(journal, (Journal{"show start", "show end"}));

    // A default hide would be over within the call and leave nothing to interrupt, so a fade of
    // one second is asked for.
    screen.Hide(WindowOptions{WindowAnimationType::Fade, 1.0f}, Record("hide"));
    Tick(3);
    screen.InterruptAnimation();
    EXPECT_FALSE(screen.IsShown());
    EXPECT_FALSE(screen.IsAnimating());
    EXPECT_FALSE(screen.GetGameObject().ActiveSelf());
    EXPECT_EQ(journal, (Journal{"show start", "show end", "hide start", "hide end"}));
}

TEST_F(UiScreenTest, EveryShowAndHideIsReportedUnderItsOwnEventId) {
    TestScreen& screen = Make();
    const WindowOptions none{WindowAnimationType::None, std::nullopt};
    screen.Show(none);
    // Neither the show nor the hide is animated, so this step is the whole time between them and
    // comes back as the 1200 in duration_ms.
    clock->Advance(std::chrono::milliseconds(1200));
    screen.Hide(none);

    // Each change is reported twice, as a custom and as a typed event, and the two lists run in
    // step: index 0 is the opening, index 1 the closing.
    ASSERT_EQ(analytics.custom.size(), 2u);
    ASSERT_EQ(analytics.typed.size(), 2u);
    EXPECT_EQ(analytics.custom[0].name, "screen_open");
    EXPECT_EQ(analytics.custom[1].name, "screen_close");
    EXPECT_EQ(analytics.typed[0].name, "ScreenOpened");
    EXPECT_EQ(analytics.typed[1].name, "ScreenClosed");
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(analytics.custom[i].fields["screen_id"], "Shop");
        EXPECT_TRUE(analytics.custom[i].fields.contains("time_since_app_launch_sec"));
        ASSERT_TRUE(analytics.typed[i].eventId);
        // The shared event id ties the two reports together. One holds it as text and the other as
        // a value, so the value is formatted before they are compared.
        EXPECT_EQ(analytics.custom[i].fields["event_id"], analytics.typed[i].eventId->ToString('D'));
        EXPECT_EQ(analytics.typed[i].record["game_state"], "Main");
    }
    EXPECT_NE(analytics.typed[0].eventId, analytics.typed[1].eventId);
    EXPECT_FALSE(analytics.typed[0].record.contains("is_first_entry"));
    EXPECT_EQ(analytics.typed[1].record["duration_ms"], 1200);
}

TEST_F(UiScreenTest, AScaleOpeningStartsFromTheSmallestScaleEvenAfterAnInterruptedOne) {
    TestScreen& screen = Make();
    ScreenAnimator& animator = Animator(screen);
    engine::Transform& transform = screen.GetTransform();
    int ends = 0;
    animator.Animate(WindowAnimationType::Scale, true, 0.5f, [&] { ++ends; });
    Tick(10);
    EXPECT_NE(transform.LocalScale().x, 0.7f);
    // Starts while the first animation is at some scale between 0.7 and its end. Beginning from
    // there would make the second opening shorter in range than the first, so the start value has
    // to be set anew.
    animator.Animate(WindowAnimationType::Scale, true, 0.5f, [&] { ++ends; });
    EXPECT_EQ(ends, 1);  // the first one was cut short and still ended
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 0.7f);
    // 40 ticks are about 0.67 s, more than the half second the animation takes.
    Tick(40);
    EXPECT_EQ(ends, 2);
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 1.0f);

    animator.Animate(WindowAnimationType::Scale, false, 0.5f, [&] { ++ends; });
    // Checked before any tick: a closing starts from full size, not from the small scale of an
    // opening.
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 1.0f);
}

TEST_F(UiScreenTest, ACustomAnimationRunsItsOwnTweenOrFadesWithoutOne) {
    class Spin : public CustomAnimationComponent {
    public:
        int runs = 0;
        // The returned tween carries onComplete and calls it after the given duration. Without
        // that call the animator's caller would never hear of the end.
        engine::Tween Animate(engine::CanvasGroup& group, bool isOpening, float duration,
                              std::function<void()> onComplete) override {
            ++runs;
            group.SetAlpha(isOpening ? 1.0f : 0.0f);
            return engine::Tweens::DelayedCall(duration, std::move(onComplete));
        }
    };
    TestScreen& screen = Make();
    ScreenAnimator& animator = Animator(screen);
    int ends = 0;
    // No custom animator has been set yet, so this request is played as a fade, seen by alpha
    // dropping to 0 before the first tick.
    animator.Animate(WindowAnimationType::Custom, true, 0.2f, [&] { ++ends; });
    EXPECT_EQ(Group(screen).Alpha(), 0.0f);  // the fade it falls back to
    Tick(15);
    EXPECT_EQ(ends, 1);

    auto* spin = screen.GetGameObject().AddComponent<Spin>();
    // From here the custom type is passed to Spin. Its delayed call takes 0.2 s, 12 ticks, so the
    // 15 below are enough.
    animator.SetCustomAnimator(spin);
    animator.Animate(WindowAnimationType::Custom, false, 0.2f, [&] { ++ends; });
    EXPECT_EQ(spin->runs, 1);
    Tick(15);
    EXPECT_EQ(ends, 2);
}

TEST_F(UiScreenTest, ASlideUpOpeningComesUpFromHalfItsHeight) {
    TestScreen& screen = Make();
    auto& rect = dynamic_cast<engine::RectTransform&>(screen.GetTransform());
    // Read before the animation, as the start offset is derived from it: a height of 480 would
    // give 240, which then runs down to 0.
    const float height = rect.GetRect().height;
    int ends = 0;
    Animator(screen).Animate(WindowAnimationType::SlideUp, true, 0.3f, [&] { ++ends; });
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, height / 2);
    // 20 ticks are a third of a second, just past the 0.3 s of the slide.
    Tick(20);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 0.0f);
    EXPECT_EQ(Group(screen).Alpha(), 1.0f);
}

}  // namespace parlor::uiscreentest
