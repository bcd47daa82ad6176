/*
 * Checks how the booster confirmation bubble slides in and out, how its overlay fades, and how the
 * booster button is raised above that overlay. The fixture boots the UI services on a device
 * profile with a notch, because the hidden position and the overlay's size depend on the safe
 * area. Tests call Setup through ShowBubble, start the appear or hide animation, and step frames
 * to compare positions, alpha and task completion. The button is a separate object from the
 * bubble, so the canvas added to it has to be removed when the bubble goes.
 */
#include "Ui/Components/BoosterConfirmationUiWidget.h"

#include <gtest/gtest.h>

#include "Services/SafeAreaService/SafeAreaService.h"
#include "Ui/Components/UiButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/platform/DeviceProfile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/UiServicesFixture.h"

namespace parlor {
namespace {

// The bubble over a HUD-sized canvas, with a booster button to lift, on a device with a notch.
class BoosterConfirmationUiWidgetTest : public test::UiServicesTest {
protected:
    void SetUp() override {
        // The profile is process-wide and is set before Boot, so that the services start with the
        // notch in place. TearDown puts the default back for later tests.
        engine::DeviceProfile::SetCurrent(*engine::DeviceProfile::Find("phone-notch"));
        // The template has to be registered before the bubble is instantiated from its key below.
        BoosterConfirmationUiWidget::RegisterTemplate(engine->Templates());
        Boot();
        boosterButton = windowContainer->GetGameObject().CreateChild("BoosterButton");
        boosterButton->EnsureRectTransform();
        bubble = engine->Templates()
                     .Instantiate(BoosterConfirmationUiWidget::TemplateKey, &windowContainer->GetGameObject())
                     ->GetComponent<BoosterConfirmationUiWidget>();
        bubble->InitAbstract(Context());
    }
    void TearDown() override {
        engine::DeviceProfile::SetCurrent(engine::DeviceProfile::Default());
        test::UiServicesTest::TearDown();
    }
    void ShowBubble(bool hasOverlay) {
        bubble->Setup("circle", "Tap a bottle to shuffle", boosterButton, hasOverlay, [this] { ++closed; });
    }
    float Y() const { return bubble->BubbleContainer()->AnchoredPosition().y; }
    float OverlayAlpha() const { return bubble->Overlay()->GetColor().a; }
    // Leaves out canvases that are marked for destruction but still attached, so a canvas replaced
    // by a second Setup in the same frame is not counted.
    int ButtonCanvases() const {
        int count = 0;
        for (engine::Canvas* canvas : boosterButton->GetComponents<engine::Canvas>())
            if (!canvas->IsDestroyRequested()) ++count;
        return count;
    }

    engine::GameObject* boosterButton = nullptr;
    BoosterConfirmationUiWidget* bubble = nullptr;
    int closed = 0;
};

TEST_F(BoosterConfirmationUiWidgetTest, WithAnOverlayTheButtonIsLiftedOnOneCanvasAndTheOverlayFadesWithTheBubble) {
    ShowBubble(true);
    ShowBubble(true);
    ASSERT_EQ(ButtonCanvases(), 1) << "two Setups leave one added canvas";
    EXPECT_TRUE(bubble->AddedCanvas()->OverrideSorting());
    // With sorting overridden, this order draws the button independently of its parent canvas.
    EXPECT_EQ(bubble->AddedCanvas()->SortingOrder(), 10);
    EXPECT_TRUE(bubble->Overlay()->GetGameObject().ActiveSelf());

    // The overlay reaches under both insets; the bubble starts and ends above the top one.
    auto& safeArea = Built<SafeAreaService>();
    // OffsetMax.y is negative by the height of the top inset. An inset of 90 reads as -90, and the
    // overlay has to reach out by +90 to cover it.
    ASSERT_GT(-safeArea.OffsetMax().y, 0) << "the profile has a notch";
    auto* overlayRect = bubble->Overlay()->GetGameObject().GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(overlayRect->OffsetMax().y, -safeArea.OffsetMax().y);
    EXPECT_FLOAT_EQ(overlayRect->OffsetMin().y, -safeArea.OffsetMin().y);
    // Subtracting the negative offset adds the inset to the bubble's height: 200 high under an
    // inset of 90 gives 200 - (-90) = 290.
    const float hidden = bubble->BubbleContainer()->SizeDelta().y - safeArea.OffsetMax().y;
    EXPECT_FLOAT_EQ(bubble->HiddenPosition(), hidden);

    engine::Task<void> appear = bubble->AppearAnimation();
    // The bubble jumps to its hidden position as soon as the animation is started, before a frame
    // has passed.
    EXPECT_FLOAT_EQ(Y(), hidden);
    Tick(16);  // 0.25 s plus the tween's first frame
    EXPECT_TRUE(appear.IsCompleted());
    EXPECT_FLOAT_EQ(Y(), bubble->BubbleInitialPosition());
    EXPECT_FLOAT_EQ(OverlayAlpha(), 0.9f);

    engine::Task<void> hide = bubble->HideAnimation();
    // Brackets the end of the hide: it is still running after 9 frames and done after 11, which is
    // ten frames plus the tween's first.
    Tick(9);
    EXPECT_FALSE(hide.IsCompleted());
    Tick(2);  // ten frames of 1/60 s
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_FLOAT_EQ(Y(), hidden);
    EXPECT_FLOAT_EQ(OverlayAlpha(), 0.0f);

    bubble->CloseButton()->InvokeClick();
    EXPECT_EQ(closed, 1);
    // The button outlives the bubble, so the bubble has to take its added canvas with it. The tick
    // lets the destruction happen.
    engine->Destroy(&bubble->GetGameObject());
    Tick();
    EXPECT_EQ(ButtonCanvases(), 0) << "the button does not keep the raised order";
}

TEST_F(BoosterConfirmationUiWidgetTest, WithoutAnOverlayOnlyTheBubbleMovesAndAHideMidAppearSlidesOutFromWhereItIs) {
    ShowBubble(false);
    EXPECT_EQ(ButtonCanvases(), 0);
    EXPECT_FALSE(bubble->Overlay()->GetGameObject().ActiveSelf());
    engine::Task<void> appear = bubble->AppearAnimation();
    // The bubble must be strictly between its two ends here, or the check further down could not
    // tell a start from the current place from a start at either end.
    Tick(3);  // before the out-back ease overshoots
    const float midway = Y();
    ASSERT_LT(midway, bubble->HiddenPosition());
    ASSERT_GT(midway, bubble->BubbleInitialPosition());
    engine::Task<void> hide = bubble->HideAnimation();
    Tick();
    EXPECT_TRUE(appear.IsCompleted()) << "the appear's tween is killed";
    // The in-back ease first dips back by less than a tenth of the way; a hide from the resting
    // place would start well outside that.
    const float way = bubble->HiddenPosition() - midway;
    ASSERT_GT(way, 0.0f);
    // With 100 units left to travel, the bubble may be at most 10 away from where the hide began
    // after one frame.
    EXPECT_NEAR(Y(), midway, 0.1f * way) << "from where it was, not from its resting place";
    // Together with the frame above this makes 13, more than the 11 a full hide takes.
    Tick(12);
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_FLOAT_EQ(Y(), bubble->HiddenPosition());
}

}  // namespace
}  // namespace parlor
