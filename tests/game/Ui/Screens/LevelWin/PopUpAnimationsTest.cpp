/*
 * Runs each pop-up animation on a bare screen object with a canvas group and measures, frame by
 * frame, where its views are and when it reports that it is done. An animation is first given its
 * views, which may move them or clear the overlay at once, and is then started for opening or
 * closing with a callback. The callback sets a local flag, and counting frames until that flag
 * turns true gives the animation's length. Half a second is 30 frames here, so lengths can be
 * compared with the durations passed in.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "Ui/Screens/CustomAnimations/AnimatorAnimation.h"
#include "Ui/Screens/CustomAnimations/LevelGoalsPopUpAnimation.h"
#include "Ui/Screens/CustomAnimations/LevelLosePopUpAnimations.h"
#include "Ui/Screens/CustomAnimations/LevelWinPopUpAnimation.h"
#include "Ui/Screens/CustomAnimations/PopScalePopUpAnimation.h"
#include "Ui/Screens/LevelWin/LevelWinLevelOverlay.h"
#include "Ui/Screens/LevelWin/LevelWinOrderOverlay.h"
#include "Ui/Screens/LevelWin/LevelWinTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/MetaWidgetsFixture.h"

namespace parlor {
namespace {

class PopUpAnimationsTest : public test::MetaWidgetsTest {
protected:
    // The animations are added to the same screen object as the canvas group, because a close is
    // expected to switch that object off.
    void SetUp() override {
        StartWidgets();
        LevelWinTemplates::Register(engine->Templates());
        screen = canvas->CreateChild("Screen");
        screen->EnsureRectTransform()->StretchToParent();
        group = screen->AddComponent<engine::CanvasGroup>();
    }

    // Frames ticked until `done` holds, at most `limit`; nullopt when it never did.
    std::optional<int> FramesUntil(const bool& done, int limit = 120) {
        // The flag is read before each tick, so an animation that ended inside its own start
        // counts as 0 frames. The limit is inclusive: with 2, the flag is read after 0, 1 and 2
        // ticks.
        for (int frame = 0; frame <= limit; ++frame) {
            if (done) return frame;
            Tick();
        }
        return std::nullopt;
    }

    // The alpha given here matters beyond the start: the lose and goals animations clear it when
    // they receive the overlay and fade back to it on opening.
    engine::Image* Overlay(float alpha) {
        auto* image = screen->CreateChild("Overlay")->AddComponent<engine::Image>();
        image->SetColor({0, 0, 0, alpha});
        return image;
    }

    // Plain pointers into the canvas's object tree, filled by SetUp for each test.
    engine::GameObject* screen = nullptr;
    engine::CanvasGroup* group = nullptr;
};

TEST_F(PopUpAnimationsTest, AnAnimatorAnimationIsDoneItsFramesAfterItsTriggerAndAtOnceWithoutOne) {
    // The controller has the two triggers and an idle state but no transitions, so the lengths
    // measured below cannot come from a state change.
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->Trigger("Intro").Trigger("Outro");
    controller->GetLayer(0).AddState("Idle", 1, true);
    auto* animator = screen->AddComponent<engine::Animator>();
    animator->SetController(controller);
    auto* animation = screen->AddComponent<AnimatorAnimation>();
    animation->SetAnimator(animator);

    struct Case {
        bool opening;
        const char* trigger;
        int frames;
        int expected;
    };
    // The expected length follows the frames given with the trigger. The cases without a trigger
    // expect 0 even though they still pass 10 or 14 frames.
    for (const Case c : {Case{true, "Intro", 10, 10}, Case{false, "Outro", 14, 14}, Case{true, "", 10, 0}, Case{false, "", 14, 0}}) {
        SCOPED_TRACE(testing::Message() << (c.opening ? "opening" : "closing") << " with \"" << c.trigger << "\"");
        if (c.opening)
            animation->SetShow(c.trigger, c.frames);
        else
            animation->SetHide(c.trigger, c.frames);
        group->SetAlpha(0);
        bool done = false;
        // The duration of 0.3 seconds would be 18 frames; the expected 10 and 14 show that the
        // configured frames decide instead.
        engine::Tween tween = animation->Animate(*group, c.opening, 0.3f, [&done] { done = true; });
        EXPECT_EQ(tween.IsActive(), c.expected > 0);
        // Checked before any tick. The alpha was set to 0 above, so opening must raise it to 1 at
        // once, while closing leaves it alone.
        EXPECT_EQ(group->Alpha(), c.opening ? 1.0f : 0.0f);
        // A delayed call fires in the tween phase of the frame its time is reached.
        std::optional<int> frames = FramesUntil(done);
        ASSERT_TRUE(frames.has_value());
        // One frame of slack covers whether the frame in which the delay runs out is counted or
        // not.
        EXPECT_NEAR(*frames, c.expected, 1);
    }
}

TEST_F(PopUpAnimationsTest, APopScaleOvershootsHalfwayAndSettlesOnItsEnd) {
    engine::GameObject* content = screen->CreateChild("Content");
    content->EnsureRectTransform();
    auto* animation = screen->AddComponent<PopScalePopUpAnimation>();
    // No overlay is given and both fades, in and out, are off, so only the scale is animated.
    animation->SetViews(&content->GetTransform(), nullptr, false, false);
    struct Case {
        bool opening;
        float start, peak, end;
    };
    const float duration = 0.5f;  // 30 frames, 15 a half
    // Opening goes from 0.7 past its end to 1.3 and back to 1. Closing mirrors it downwards, from
    // 1 to 0.4 and back up to 0.7, so its peak is a low point.
    for (const Case c : {Case{true, 0.7f, 1.3f, 1.0f}, Case{false, 1.0f, 0.4f, 0.7f}}) {
        SCOPED_TRACE(c.opening ? "opening" : "closing");
        // A close leaves the screen inactive, so every round switches it on before it animates.
        screen->SetActive(true);
        bool done = false;
        animation->Animate(*group, c.opening, duration, [&done] { done = true; });
        EXPECT_NEAR(content->GetTransform().LocalScale().x, c.start, 1e-4f);
        // Sixteen ticks lie one frame past the halfway point at 15, so the scale is already
        // turning back a little; hence the wider tolerance here than at the start and end.
        Tick(16);
        EXPECT_NEAR(content->GetTransform().LocalScale().x, c.peak, 0.02f);
        ASSERT_TRUE(FramesUntil(done, 20).has_value());
        EXPECT_NEAR(content->GetTransform().LocalScale().x, c.end, 1e-4f);
        EXPECT_NEAR(content->GetTransform().LocalScale().y, c.end, 1e-4f);
        EXPECT_EQ(group->Interactable(), c.opening);
        EXPECT_EQ(screen->ActiveSelf(), c.opening) << "a close deactivates the screen";
    }
}

TEST_F(PopUpAnimationsTest, AFadeOutAloneStartsFromTheOverlaysOwnAlpha) {
    engine::GameObject* content = screen->CreateChild("Content");
    content->EnsureRectTransform();
    engine::Image* overlay = Overlay(0.6f);
    auto* animation = screen->AddComponent<PopScalePopUpAnimation>();
    // Fade-in is off and fade-out is on, so the overlay must keep its alpha of 0.6 both now and
    // through the opening.
    animation->SetViews(&content->GetTransform(), overlay, false, true);
    EXPECT_FLOAT_EQ(overlay->GetColor().a, 0.6f) << "only a fade-in clears the overlay first";

    bool opened = false;
    animation->Animate(*group, true, 0.3f, [&opened] { opened = true; });
    ASSERT_TRUE(FramesUntil(opened).has_value());
    EXPECT_FLOAT_EQ(overlay->GetColor().a, 0.6f) << "opening does not fade it in";

    bool closed = false;
    animation->Animate(*group, false, 0.3f, [&closed] { closed = true; });
    // Two of the 18 frames have passed, so most of the 0.6 must remain. A fade that first jumped
    // to zero or to another alpha would leave the range checked here.
    Tick(2);
    EXPECT_GT(overlay->GetColor().a, 0.3f) << "the overlay must not vanish at once";
    EXPECT_LE(overlay->GetColor().a, 0.6f);
    ASSERT_TRUE(FramesUntil(closed).has_value());
    EXPECT_FLOAT_EQ(overlay->GetColor().a, 0);
}

TEST_F(PopUpAnimationsTest, TheWinAnimationFadesOverTheLevelOverlayOrMoreSlowlyOverTheOrderOverlay) {
    auto* level = Make<LevelWinLevelOverlay>(LevelWinTemplates::LevelOverlay);
    auto* order = Make<LevelWinOrderOverlay>(LevelWinTemplates::OrderOverlay);
    ASSERT_TRUE(level && order);
    // The level overlay belongs to an unfinished order, 2 of 5, and the order overlay to a
    // finished one, 5 of 5. Both are handed to the same animation, which picks its exit by whether
    // the level overlay is active.
    level->Configure(MiniGameType::ColumnSort, 2, 5, 2);
    order->Configure(MiniGameType::ColumnSort, 5, 5, 2);
    engine::Image* overlay = Overlay(0);
    auto* animation = screen->AddComponent<LevelWinPopUpAnimation>();
    animation->SetViews(overlay, level, order);

    bool opened = false;
    animation->Animate(*group, true, 0.3f, [&opened] { opened = true; });
    ASSERT_TRUE(FramesUntil(opened).has_value());
    EXPECT_NEAR(overlay->GetColor().a, LevelWinPopUpAnimation::OverlayAlpha, 1e-4f);

    struct Case {
        bool levelShown;
        int fadeFrames;
    };
    // The same 0.3 seconds is passed in both cases, yet the fade takes 10 frames with the level
    // overlay shown and 15 without it.
    for (const Case c : {Case{true, 10}, Case{false, 15}}) {
        SCOPED_TRACE(c.levelShown ? "level overlay shown" : "level overlay hidden");
        // The close of the previous round left the overlay at zero and the level overlay inactive,
        // so both are set again before the next close.
        overlay->SetColor({0, 0, 0, LevelWinPopUpAnimation::OverlayAlpha});
        level->GetGameObject().SetActive(c.levelShown);
        bool closed = false;
        animation->Animate(*group, false, 0.3f, [&closed] { closed = true; });
        // For the 10-frame fade this stops at frame 8, where the overlay must still show, and the
        // next three ticks reach frame 11, just past the end.
        Tick(c.fadeFrames - 2);
        EXPECT_GT(overlay->GetColor().a, 0.0f);
        Tick(3);
        EXPECT_FLOAT_EQ(overlay->GetColor().a, 0.0f);
        ASSERT_TRUE(FramesUntil(closed).has_value());
        EXPECT_FALSE(level->GetGameObject().ActiveSelf()) << "the level overlay's exit hides it";
    }
}

TEST_F(PopUpAnimationsTest, TheLoseBannerDropsInAndItsButtonRisesWhileClosingMovesNothing) {
    auto box = [this](const char* name, engine::Vector2 size) {
        engine::RectTransform* rect = screen->CreateChild(name)->EnsureRectTransform();
        rect->SetSizeDelta(size);
        return rect;
    };
    engine::RectTransform* root = box("Root", {1080, 1920});
    engine::RectTransform* banner = box("Banner", {900, 300});
    engine::RectTransform* button = box("Button", {400, 140});
    button->SetAnchoredPosition({0, -500});
    engine::Image* overlay = Overlay(0.8f);
    auto* animation = screen->AddComponent<LevelLosePopUpAnimations>();
    animation->SetViews(root, banner, button, overlay);
    // Half the root plus half the banner, (1920 + 300) / 2 = 1110, puts a centred banner just
    // above the root's top edge. The positions change as soon as the views are set, before any
    // animation starts.
    EXPECT_FLOAT_EQ(banner->AnchoredPosition().y, (1920 + 300) * 0.5f);
    // The button waits at minus its own height. Its place at -500 is remembered, and the opening
    // brings it back there.
    EXPECT_FLOAT_EQ(button->AnchoredPosition().y, -140);
    EXPECT_FLOAT_EQ(overlay->GetColor().a, 0);

    bool opened = false;
    animation->Animate(*group, true, 0.3f, [&opened] { opened = true; });
    std::optional<int> frames = FramesUntil(opened);
    ASSERT_TRUE(frames.has_value());
    // The opening takes about 10 frames, not the 18 that 0.3 seconds would give. Done means the
    // banner has landed; the button needs a few frames more, which are ticked before its position
    // is checked.
    EXPECT_NEAR(*frames, 10, 1);
    EXPECT_FLOAT_EQ(banner->AnchoredPosition().y, LevelLosePopUpAnimations::DefaultEndPosOy);
    EXPECT_NEAR(overlay->GetColor().a, 0.8f, 1e-4f);
    EXPECT_TRUE(group->Interactable());
    Tick(5);
    EXPECT_FLOAT_EQ(button->AnchoredPosition().y, -500) << "the button rises a little after the banner";

    bool closed = false;
    animation->Animate(*group, false, 0.3f, [&closed] { closed = true; });
    // A limit of 2 leaves no room for a movement, and the banner must still be at its end position
    // afterwards.
    ASSERT_TRUE(FramesUntil(closed, 2).has_value()) << "an empty close ends at once";
    EXPECT_FLOAT_EQ(banner->AnchoredPosition().y, LevelLosePopUpAnimations::DefaultEndPosOy);
}

TEST_F(PopUpAnimationsTest, TheGoalsPopupSlidesInOverItsFramesHoldsAndSlidesOutBelow) {
    engine::RectTransform* content = screen->CreateChild("Content")->EnsureRectTransform();
    content->SetSizeDelta({900, 600});
    engine::RectTransform* banner = screen->CreateChild("Banner")->EnsureRectTransform();
    banner->SetSizeDelta({900, 200});
    engine::Image* overlay = Overlay(0.5f);
    auto* animation = screen->AddComponent<LevelGoalsPopUpAnimation>();
    animation->SetViews(content, banner, overlay);
    EXPECT_FLOAT_EQ(overlay->GetColor().a, 0);

    bool opened = false;
    // This animation reads its duration as a number of frames, not as seconds like the ones above.
    animation->Animate(*group, true, 12, [&opened] { opened = true; });  // 12 frames of slide
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 400);
    // One frame more than the slide's 12, so the content has arrived at 0 and the overlay is back
    // at 0.5, but the callback has not run.
    Tick(13);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0);
    EXPECT_NEAR(overlay->GetColor().a, 0.5f, 1e-4f);
    EXPECT_FALSE(opened) << "the popup holds before it is done";
    // The count begins after the slide, so it measures the hold alone; two frames of slack cover
    // the extra tick above and the rounding at the end.
    std::optional<int> hold = FramesUntil(opened);
    ASSERT_TRUE(hold.has_value());
    EXPECT_NEAR(*hold, LevelGoalsPopUpAnimation::HoldFrames, 2);

    bool closed = false;
    animation->Animate(*group, false, 12, [&closed] { closed = true; });
    // Twenty frames fit the 12-frame slide but leave little for a hold, so closing must end soon
    // after the content has left downwards at -400, opposite to where it came in.
    ASSERT_TRUE(FramesUntil(closed, 20).has_value());
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, -400);
    EXPECT_FLOAT_EQ(overlay->GetColor().a, 0);
    EXPECT_FALSE(screen->ActiveSelf());
}

}  // namespace
}  // namespace parlor
