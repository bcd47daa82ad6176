/*
 * Checks the life of a popup from opening to closing, with and without animation. Each popup
 * records its hooks in order, and the tests compare that record with the tasks returned by Close
 * and WaitUntilClosedAsync. Animated runs are moved along by ticking the engine, so a test can
 * stop halfway through a fade and look at the alpha.
 */
#include "Framework/Vantor/Views/VTPopup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Services/DateService/IDateService.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "support/UiServicesFixture.h"

namespace parlor::vtpopuptest {

using test::TestPopup;
using Hooks = std::vector<std::string>;

class VTPopupTest : public test::UiServicesTest {
protected:
    void SetUp() override {
        // The last argument is what sets the two assets apart: the first popup animates and the
        // second does not. Make picks between them by these same keys.
        RegisterPopupAsset("00000000000000000000000000000a01", "Animated", std::nullopt, true);
        RegisterPopupAsset("00000000000000000000000000000a02", "Still", std::nullopt, false);
        Boot();
    }
    // Made by hand, outside the popup service.
    TestPopup& Make(bool animated) {
        const char* key = animated ? "00000000000000000000000000000a01" : "00000000000000000000000000000a02";
        auto* popup = engine->Templates().Instantiate(key, &popupContainer->GetGameObject())->GetComponent<TestPopup>();
        // A popup instantiated by hand has to be initialised by hand too, before it is opened.
        popup->InitAbstract(Context());
        return *popup;
    }
    float Alpha(TestPopup& popup) { return popup.GetGameObject().GetComponent<engine::CanvasGroup>()->Alpha(); }
};

TEST_F(VTPopupTest, WithoutAnimationOpenAndCloseFinishAtOnce) {
    // Passing false to Open and Close must skip the animation even for the popup that has one.
    for (bool animated : {false, true}) {
        TestPopup& popup = Make(animated);
        popup.Open(false);
        EXPECT_EQ(popup.hooks, (Hooks{"open started", "open finished"})) << animated;
        // An exact match, which relies on the service's time not moving between Open and this
        // line.
        EXPECT_EQ(popup.OpenTime(), VTTimestamp(Service<IDateService>().UtcNow()));
        engine::Task<void> close = popup.Close(3, false);
        EXPECT_TRUE(close.IsCompletedSuccessfully()) << animated;
        EXPECT_TRUE(popup.IsClosed());
        EXPECT_EQ(popup.PopupResult(), 3);
    }
}

TEST_F(VTPopupTest, AnAnimatedPopupFadesInAndOutWithoutChangingItsActiveState) {
    TestPopup& popup = Make(true);
    popup.Open(true);
    EXPECT_EQ(popup.hooks, (Hooks{"open started"}));
    // Nine ticks stop inside the fade, and the twelve further below carry it past its end.
    Tick(9);
    EXPECT_GT(Alpha(popup), 0.0f);
    EXPECT_LT(Alpha(popup), 1.0f);
    Tick(12);
    EXPECT_EQ(popup.hooks, (Hooks{"open started", "open finished"}));
    EXPECT_EQ(Alpha(popup), 1.0f);

    // Taken before Close, so it shows that a waiter gets the result only once the fade out is
    // over, not when closing begins.
    engine::Task<int> wait = popup.WaitUntilClosedAsync();
    engine::Task<void> close = popup.Close(8, true);
    Tick(10);
    EXPECT_FALSE(wait.IsCompleted());
    Tick(12);
    ASSERT_TRUE(close.IsCompletedSuccessfully());
    EXPECT_EQ(wait.Result(), 8);
    EXPECT_EQ(Alpha(popup), 0.0f);
    // The fade works on the alpha alone; the object stays active even when fully transparent.
    EXPECT_TRUE(popup.GetGameObject().ActiveSelf());
}

TEST_F(VTPopupTest, AnAnimationCutShortStillEnds) {
    TestPopup& popup = Make(true);
    popup.Open(true);
    Tick(5);
    engine::Task<void> first = popup.Close(1, true);  // cuts the opening short
    // Close announces itself before it ends the opening, so "close started" comes ahead of "open
    // finished". The opening still gets its finishing hook.
    EXPECT_EQ(popup.hooks, (Hooks{"open started", "close started", "open finished"}));
    Tick(5);
    engine::Task<void> second = popup.Close(2, true);  // cuts the first close short
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    Tick(30);
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    // The second Close ends the first one's task early but does not replace its result, so 1 stays
    // and 2 is dropped. Waiting on a popup that is already closed gives the result at once.
    EXPECT_EQ(popup.WaitUntilClosedAsync().Result(), 1);
    EXPECT_EQ(popup.PopupResult(), 1);
}

TEST_F(VTPopupTest, SettingTheSortingOrderTurnsTheOverrideOn) {
    TestPopup& popup = Make(false);
    auto* canvas = popup.GetGameObject().GetComponent<engine::Canvas>();
    // The override must start off, or the check after SetSortingOrder would prove nothing.
    EXPECT_FALSE(canvas->OverrideSorting());
    popup.SetSortingOrder(10100);
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(popup.SortingOrder(), 10100);
}

}  // namespace parlor::vtpopuptest
