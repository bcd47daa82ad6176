/*
 * Builds the level-win overlay from its template and checks its buttons, basket, progress bar and
 * exit. The overlay is configured with an order's completed and total steps but first shows the
 * state before the latest win; the fly-in animation then adds the won item and moves the bar. Bar
 * widths depend on layout, so a frame is ticked after configuring and before anything is measured.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Ui/Screens/LevelWin/BasketItemView.h"
#include "Ui/Screens/LevelWin/BasketView.h"
#include "Ui/Screens/LevelWin/LevelWinLevelOverlay.h"
#include "Ui/Screens/LevelWin/LevelWinTemplates.h"
#include "Ui/Screens/LevelWin/OrderProgressView.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/MetaWidgetsFixture.h"

namespace parlor {
namespace {

class LevelWinOverlaysTest : public test::MetaWidgetsTest {
protected:
    // The templates must be registered before a test makes an overlay, since the overlays are
    // created by template name.
    void SetUp() override {
        StartWidgets();
        LevelWinTemplates::Register(engine->Templates());
    }

    // Returns null when the template yields no overlay, so callers assert on the result before
    // using it.
    LevelWinLevelOverlay* MakeLevelOverlay(int completed, int total, int nextLevelIndex) {
        auto* overlay = Make<LevelWinLevelOverlay>(LevelWinTemplates::LevelOverlay);
        if (!overlay) return nullptr;
        overlay->SetServices(haptics);
        overlay->Configure(MiniGameType::ColumnSort, completed, total, nextLevelIndex);
        Tick();  // layout, so the bar's container has its width
        return overlay;
    }

    static float BarWidth(const LevelWinLevelOverlay& overlay) { return overlay.ProgressView()->Progress()->SizeDelta().x; }
};

TEST_F(LevelWinOverlaysTest, ACompletedOrderHidesBothButtonsAndLiftsTheBottomBar) {
    struct Case {
        int completed, total;
        bool buttons;
        float barY;
    };
    // The buttons go away exactly when completed equals total, as in 5/5 and in the one-step order
    // 1/1; 3/5 keeps them and the default bar position.
    for (const Case c : {Case{5, 5, false, LevelWinLevelOverlay::DefaultCompletedOffsetOy}, Case{3, 5, true, LevelWinLevelOverlay::DefaultOffsetOy},
                         Case{1, 1, false, LevelWinLevelOverlay::DefaultCompletedOffsetOy}}) {
        LevelWinLevelOverlay* overlay = MakeLevelOverlay(c.completed, c.total, 6);
        ASSERT_NE(overlay, nullptr);
        SCOPED_TRACE(testing::Message() << c.completed << "/" << c.total);
        EXPECT_EQ(overlay->Button()->GetGameObject().ActiveSelf(), c.buttons);
        EXPECT_EQ(overlay->HomeButton()->GetGameObject().ActiveSelf(), c.buttons);
        EXPECT_EQ(overlay->BottomBar()->AnchoredPosition().y, c.barY);
        // The level index counts from zero, so index 6 reads "Level 7". The text is set even when
        // the button is hidden.
        EXPECT_EQ(overlay->Button()->Text()->GetText(), "Level 7");
    }
}

TEST_F(LevelWinOverlaysTest, TheFirstWonOrderStartsEmptyAndTheFlyInFillsTheFirstSlotAndTheBar) {
    LevelWinLevelOverlay* overlay = MakeLevelOverlay(1, 20, 0);
    ASSERT_NE(overlay, nullptr);
    // The order is configured as 1 of 20, yet the overlay opens at 0/20 with an empty basket: the
    // item just won is left for the fly-in to add.
    EXPECT_EQ(overlay->Basket()->ShownItems(), 0);
    EXPECT_EQ(BarWidth(*overlay), 0);
    EXPECT_EQ(overlay->ProgressView()->ProgressText()->GetText(), "0/20");

    bool ended = false;
    overlay->AnimateItemFly([&ended] { ended = true; });
    // Ten frames fall in the middle of the flight and sixty more take it past its end, so both the
    // moving and the landed state are seen.
    Tick(10);
    EXPECT_FALSE(ended);
    EXPECT_TRUE(overlay->Basket()->FlyItemContainer()->GetGameObject().ActiveSelf()) << "the item is on its way";
    Tick(60);
    ASSERT_TRUE(ended);
    EXPECT_FALSE(overlay->Basket()->FlyItemContainer()->GetGameObject().ActiveSelf());
    EXPECT_EQ(overlay->Basket()->ShownItems(), 1);
    EXPECT_TRUE(overlay->Basket()->Items()[0]->GetGameObject().ActiveSelf());
    // 1/20 of the bar is narrower than the least width a step shows.
    EXPECT_GE(BarWidth(*overlay), OrderProgressView::DefaultMinProgressWidth);
    EXPECT_EQ(overlay->ProgressView()->ProgressText()->GetText(), "1/20");
    // One item landed, so its haptic must have played exactly once.
    EXPECT_EQ(std::ranges::count(haptics->played, HapticEffect::GameItemAdded), 1);
}

TEST_F(LevelWinOverlaysTest, TheProgressBarNeverExceedsItsContainerAndAStepIsAtLeastTheLeastWidth) {
    LevelWinLevelOverlay* overlay = MakeLevelOverlay(3, 5, 0);
    ASSERT_NE(overlay, nullptr);
    OrderProgressView& bar = *overlay->ProgressView();
    // The bar's parent is the container that limits it. The cast gives null if that parent has no
    // rect, which is asserted before the sizes are changed.
    auto* containerRect = dynamic_cast<engine::RectTransform*>(bar.Progress()->Parent());
    ASSERT_NE(containerRect, nullptr);
    engine::RectTransform& container = *containerRect;
    struct Case {
        float container;
        int completed, total;
        float width;
    };
    // In a container of 330, 1/100 would be 3.3 and is raised to 60, 1/5 is 66 and stays, and 7/5
    // would be 462 and is cut to 330. The container wins over the least width, so 40 gives 40. No
    // completed steps, or a total of 0, gives 0 and not the least width.
    for (const Case c : {Case{330, 0, 5, 0}, Case{330, 1, 100, 60}, Case{330, 1, 5, 66}, Case{330, 5, 5, 330}, Case{330, 7, 5, 330},
                         Case{40, 1, 5, 40}, Case{330, 1, 0, 0}}) {
        container.SetSizeDelta({c.container, 40});
        SCOPED_TRACE(testing::Message() << c.completed << "/" << c.total << " in " << c.container);
        EXPECT_FLOAT_EQ(bar.CalculateWidth(c.completed, c.total), c.width);
    }
}

TEST_F(LevelWinOverlaysTest, TheLevelOverlayHidesItselfAtTheEndOfItsExit) {
    LevelWinLevelOverlay* overlay = MakeLevelOverlay(2, 5, 3);
    ASSERT_NE(overlay, nullptr);
    overlay->Appear();
    Tick(30);
    EXPECT_TRUE(overlay->Title()->GetGameObject().ActiveSelf());
    EXPECT_NEAR(overlay->Title()->LocalScale().x, 1.0f, 1e-3f);
    // Leaving is animated as well; by the end of it the overlay has switched off both its title
    // and its own object, without help from the caller.
    overlay->Disappear();
    Tick(30);
    EXPECT_FALSE(overlay->GetGameObject().ActiveSelf());
    EXPECT_FALSE(overlay->Title()->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace parlor
