/*
 * Drives popups through opening, set-up, closing and destruction, and checks what stays visible
 * from outside: sorting orders, the open count, handle results and analytics events. Opening is
 * asynchronous, so tests either tick until the task ends or hold it at a chosen point with a
 * completion source used as the set-up step. The handle is the link to a popup and outlives it,
 * which is why several tests keep asking it after the object has gone.
 */
#include "Services/Popup/PopupService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/StorageService/IStorageService.h"
#include "Services/UiManagerService/UiManagerServiceService.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "support/UiServicesFixture.h"

namespace parlor::popupservicetest {

using test::TestPopup;
using Handle = std::shared_ptr<IPopupHandle<int>>;

constexpr const char* Question = "0123456789abcdef0123456789abcdef";

// Returns a finished task, so the open never waits on set-up.
engine::Task<void> NoSetup(TestPopup&) { return engine::Task<void>::CompletedTask(); }

class PopupServiceTest : public test::UiServicesTest {
protected:
    void SetUp() override {
        // The name given here comes back as the screen_id in analytics and in the
        // VisitedScreen_Question key.
        question = RegisterPopupAsset(Question, "Question");
        Boot();
    }

    engine::Task<Handle> Open(std::function<engine::Task<void>(TestPopup&)> setup = NoSetup) {
        return popups.Open<TestPopup>(question, std::move(setup));
    }
    // Opens and ticks until the popup is listed.
    Handle OpenNow() {
        // An open may need several frames, so this ticks up to ten times and stops as soon as the
        // task completes.
        engine::Task<Handle> open = Open();
        for (int i = 0; i < 10 && !open.IsCompleted(); ++i) Tick();
        return open.Result();
    }
    // Needs a popup that is still alive: once it is destroyed Popup() is null and so is the cast.
    static int OrderOf(const Handle& handle) { return dynamic_cast<TestPopup*>(handle->Popup())->SortingOrder(); }
    int ScreenEvents(const std::string& name) const {
        int n = 0;
        for (const auto& e : analytics.custom) n += e.name == name;
        return n;
    }

    VTPrefabReference<TestPopup> question;
};

TEST_F(PopupServiceTest, PopupsOpenedInTurnSortOneStepAboveEachOther) {
    std::vector<int> orders;
    for (int i = 0; i < 3; ++i) orders.push_back(OrderOf(OpenNow()));
    EXPECT_EQ(orders, (std::vector<int>{10100, 10200, 10300}));
    // Orders climb by 100 from 10100, so with three popups open the next free one is 10100 + 3 *
    // 100 = 10400.
    EXPECT_EQ(popups.GetNextSortingOrder(), 10400);
    EXPECT_EQ(popups.OpenPopupCount(), 3u);
}

TEST_F(PopupServiceTest, ANewPopupNeverSharesTheOrderOfOneStillOpen) {
    Handle first = OpenNow();
    Handle second = OpenNow();
    // Closing the first leaves one popup open, at 10200. An order worked out from the count would
    // be 10100 + 1 * 100 = 10200 and collide; going above the highest one still open gives 10300.
    first->Close(0, false);
    Handle third = OpenNow();
    EXPECT_EQ(OrderOf(second), 10200);
    EXPECT_EQ(OrderOf(third), 10300);
}

TEST_F(PopupServiceTest, OverlappingOpensGetDistinctOrders) {
    engine::TaskCompletionSource<void> slowSetup;
    // The first open is held in its set-up while the second runs to its end. The first still gets
    // the lower order, 10100, so an order is taken before set-up finishes, not when the popup is
    // listed.
    engine::Task<Handle> slow = Open([&](TestPopup&) { return slowSetup.GetTask(); });
    engine::Task<Handle> fast = Open();
    for (int i = 0; i < 5; ++i) Tick();
    ASSERT_TRUE(fast.IsCompletedSuccessfully());
    slowSetup.SetResult();
    ASSERT_TRUE(slow.IsCompletedSuccessfully());
    EXPECT_EQ(OrderOf(slow.Result()), 10100);
    EXPECT_EQ(OrderOf(fast.Result()), 10200);
}

TEST_F(PopupServiceTest, APopupIsHiddenUntilItsSetUpEndsThenOpensAnimated) {
    engine::TaskCompletionSource<void> setup;
    TestPopup* seen = nullptr;
    engine::Task<Handle> open = Open([&](TestPopup& popup) {
        seen = &popup;
        return setup.GetTask();
    });
    // Two ticks bring the open as far as its set-up, which then stays pending. The popup already
    // hangs under the container at this point, and only its zero alpha keeps it out of sight.
    Tick(2);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->GetGameObject().GetComponent<engine::CanvasGroup>()->Alpha(), 0.0f);
    EXPECT_EQ(seen->GetGameObject().Parent(), &popupContainer->GetGameObject());
    EXPECT_TRUE(seen->hooks.empty());
    EXPECT_EQ(ScreenEvents("screen_open"), 0);

    setup.SetResult();
    // The open task completes straight from SetResult, without a tick, when the animation has
    // started but not ended. Callers therefore get the handle while the popup is still fading in.
    ASSERT_TRUE(open.IsCompletedSuccessfully());
    EXPECT_EQ(seen->hooks, (std::vector<std::string>{"open started"}));
    Tick(30);
    EXPECT_EQ(seen->hooks, (std::vector<std::string>{"open started", "open finished"}));
    EXPECT_EQ(ScreenEvents("screen_open"), 1);
}

TEST_F(PopupServiceTest, VisitsAreReportedWithAFirstVisitFlagAndTheTimeOpen) {
    Handle first = OpenNow();
    // The clock is moved by hand, so the duration in the close record can be compared exactly.
    clock->Advance(std::chrono::milliseconds(2500));
    first->Close(0, false);
    OpenNow();

    // The loop below indexes both lists up to 2, so a wrong size has to stop the test here.
    ASSERT_EQ(analytics.custom.size(), 3u);
    ASSERT_EQ(analytics.typed.size(), 3u);
    const std::vector<std::string> names = {"screen_open", "screen_close", "screen_open"};
    const std::vector<std::string> records = {"ScreenOpened", "ScreenClosed", "ScreenOpened"};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& event = analytics.custom[i];
        const auto& record = analytics.typed[i];
        EXPECT_EQ(event.name, names[i]);
        EXPECT_EQ(event.value, 0.0f);
        EXPECT_EQ(event.fields["screen_id"], "Question");
        EXPECT_EQ(record.name, records[i]);
        ASSERT_TRUE(record.eventId);
        // One visit event is sent in two forms, a custom event and a typed record, and the shared
        // id is what ties them together.
        EXPECT_EQ(event.fields["event_id"], record.eventId->ToString('D'));
        EXPECT_EQ(record.record["game_state"], "Main");
    }
    EXPECT_EQ(analytics.typed[0].record["is_first_entry"], true);
    EXPECT_EQ(analytics.typed[1].record["duration_ms"], 2500);
    EXPECT_EQ(analytics.typed[2].record["is_first_entry"], false);
    // The flag behind is_first_entry is kept in storage under the screen's name, which is why the
    // second open reports false.
    EXPECT_TRUE(Service<IStorageService>().Get<bool>("VisitedScreen_Question", false));
}

TEST_F(PopupServiceTest, AClosedPopupIsDestroyedAndItsResultStaysWithTheHandle) {
    Handle handle = OpenNow();
    // This waiter is taken before the close and must be completed by it, while the one taken
    // further down starts after the popup is gone.
    engine::Task<int> before = handle->WaitUntilClosedAsync();
    engine::Task<void> close = handle->Close(42, true);
    EXPECT_FALSE(before.IsCompleted());  // the closing fade runs first
    Tick(30);
    ASSERT_TRUE(close.IsCompletedSuccessfully());
    EXPECT_EQ(before.Result(), 42);
    EXPECT_EQ(popups.OpenPopupCount(), 0u);
    Tick();
    EXPECT_EQ(handle->Popup(), nullptr);

    // Asked after the popup has gone, the handle still answers at once.
    engine::Task<int> after = handle->WaitUntilClosedAsync();
    ASSERT_TRUE(after.IsCompletedSuccessfully());
    EXPECT_EQ(after.Result(), 42);
    EXPECT_EQ(handle->PopupResult(), 42);
    // The first result wins: a second close finishes at once and its 1 does not replace the 42.
    EXPECT_TRUE(handle->Close(1).IsCompletedSuccessfully());
    EXPECT_EQ(handle->PopupResult(), 42);
}

TEST_F(PopupServiceTest, APopupDestroyedBeforeClosingCancelsItsWaitersAndLeavesTheList) {
    Handle handle = OpenNow();
    engine::Task<int> wait = handle->WaitUntilClosedAsync();
    // Destroying the object bypasses Close, so there is no result to hand out. Waiters from before
    // and after the destruction are cancelled instead of left pending, and the visit still ends
    // with a screen_close.
    engine->Destroy(&handle->Popup()->GetGameObject());
    Tick();
    EXPECT_TRUE(wait.IsCanceled());
    EXPECT_TRUE(handle->WaitUntilClosedAsync().IsCanceled());
    EXPECT_EQ(popups.OpenPopupCount(), 0u);
    EXPECT_EQ(ScreenEvents("screen_close"), 1);
}

TEST_F(PopupServiceTest, AFailedSetUpLeavesNoPopupBehind) {
    TestPopup* seen = nullptr;
    engine::Task<Handle> open = Open([&](TestPopup& popup) -> engine::Task<void> {
        seen = &popup;
        return engine::Task<void>::FromException(std::make_exception_ptr(std::runtime_error("no data")));
    });
    Tick(3);
    ASSERT_TRUE(open.IsFaulted());
    EXPECT_EQ(popupContainer->GetGameObject().ChildCount(), 0u);
    EXPECT_EQ(popups.OpenPopupCount(), 0u);
    EXPECT_TRUE(analytics.custom.empty());
    // The order taken by the failed open is free again: the next one is back at 10100, not 10200.
    EXPECT_EQ(popups.GetNextSortingOrder(), 10100);
    (void)seen;
}

TEST_F(PopupServiceTest, APopupClosedWhileItPreparesIsNeitherShownNorListedAndGoesAtOnce) {
    // The set-up closes its own popup before it was ever shown. The open still succeeds and yields
    // a handle carrying the result 7, so callers must not take a completed open to mean a visible
    // popup.
    engine::Task<Handle> open = Open([](TestPopup& popup) { return popup.Close(7, false); });
    for (int i = 0; i < 10 && !open.IsCompleted(); ++i) Tick();
    ASSERT_TRUE(open.IsCompletedSuccessfully());
    Handle handle = open.Result();
    EXPECT_EQ(handle->WaitUntilClosedAsync().Result(), 7);
    EXPECT_EQ(popups.OpenPopupCount(), 0u);
    EXPECT_EQ(ScreenEvents("screen_open"), 0);
    Tick();
    EXPECT_EQ(handle->Popup(), nullptr);
    EXPECT_EQ(popupContainer->GetGameObject().ChildCount(), 0u);
}

TEST_F(PopupServiceTest, MissingOrMistypedTemplatesFailTheOpen) {
    // This template loads but has only a RectTransform, so the failure comes from the absent
    // TestPopup. The other address has nothing registered under it.
    RegisterTemplateAsset("fedcba9876543210fedcba9876543210", [](engine::GameObject& root) { root.EnsureRectTransform(); });
    struct Case {
        const char* address;
        std::size_t missingTypeReports;  // after this case
    };
    // Reports pile up across the cases, so the expected numbers are running totals and the order
    // of the cases matters: 0 after the missing asset, 1 after the mistyped one.
    for (const Case c : {Case{"00000000000000000000000000000001", 0}, Case{"fedcba9876543210fedcba9876543210", 1}}) {
        engine::Task<Handle> open = popups.Open<TestPopup>(VTPrefabReference<TestPopup>(SerializableGuid(c.address)), NoSetup);
        Tick(3);
        EXPECT_TRUE(open.IsFaulted()) << c.address;
        std::size_t reports = 0;
        for (const auto& report : crashlytics.Reports()) reports += report.Title == "PrefabMissingType";
        EXPECT_EQ(reports, c.missingTypeReports) << c.address;
    }
    EXPECT_EQ(popups.OpenPopupCount(), 0u);
}

TEST_F(PopupServiceTest, AnUnknownHandleChangesNothing) {
    OpenNow();
    // A handle built by hand that the service never listed. Removing it must neither drop the open
    // popup nor report a close for it.
    auto stranger = std::make_shared<PopupHandle<int>>(*canvasRoot->AddComponent<engine::CanvasGroup>(),
                                                       [](int, bool) { return engine::Task<void>::CompletedTask(); });
    popups.RemovePopupHandle(*stranger);
    EXPECT_EQ(popups.OpenPopupCount(), 1u);
    EXPECT_EQ(ScreenEvents("screen_close"), 0);
}

TEST_F(PopupServiceTest, APopupOpenedOverScreensSortsAboveThem) {
    RegisterScreenTemplate("Screen", "Menu");
    screens.RegisterWindowPrefab("Menu", "Screen");
    screens.OpenScreen("Menu", std::make_shared<test::TestPresenter>(Context()));
    EXPECT_EQ(screens.TopSortingOrder(), 10101);
    // The top screen is at 10101 and the popup lands on 10200, not 10201: the order goes up to the
    // next whole hundred instead of adding 100 to the top.
    EXPECT_EQ(OrderOf(OpenNow()), 10200);
}

}  // namespace parlor::popupservicetest
