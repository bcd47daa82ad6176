/*
 * Drives the screen service through opening, closing, failures and cut-short animations, and
 * checks the stack it keeps: which screen is on top, which one has focus, which callbacks ran and
 * what remains in the window container. The tests start from four registered screens, open them
 * through presenters that count their disposals, and read subscription counts from the views.
 * Callbacks write into a journal, so their order can be compared as well as their number. Time
 * moves only when a test ticks, which lets a test stop in the middle of a fade.
 */
#include "Services/UiManagerService/UiManagerServiceService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Services/Popup/PopupService.h"
#include "Services/UiManagerService/UiScreenCommon.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/UiServicesFixture.h"

namespace parlor::uimanagertest {

using test::TestPresenter;
using test::TestScreen;
using Journal = std::vector<std::string>;

// Closing with these options ends within the call, so a test can check the result on the next line
// without ticking.
const WindowOptions None{WindowAnimationType::None, std::nullopt};

// Adds short ways to open a screen and to log its callbacks. The test framework builds a new
// fixture object for each test, so the journal starts empty every time.
class UiManagerServiceServiceTest : public test::UiServicesTest {
protected:
    void SetUp() override {
        for (const char* id : {"A", "B", "C", "D"}) {
            RegisterScreenTemplate(std::string("Screens/") + id, id);
            screens.RegisterWindowPrefab(id, std::string("Screens/") + id);
        }
        Boot();
    }

    // The presenter comes back whether or not the opening worked. A refused or failed opening
    // shows in a null View(), and an accepted one may still be fading in on return.
    std::shared_ptr<TestPresenter> Open(const std::string& id, WindowCallbacks callbacks = {}) {
        auto presenter = std::make_shared<TestPresenter>(Context());
        screens.OpenScreen(id, presenter, std::move(callbacks));
        return presenter;
    }
    // Opens and lets the fade-in finish.
    std::shared_ptr<TestPresenter> OpenShown(const std::string& id) {
        auto presenter = Open(id);
        Tick(20);
        return presenter;
    }
    // Needs a presenter with a bound view, as the view is used without a check.
    static int Order(const std::shared_ptr<TestPresenter>& presenter) {
        return presenter->View()->GetGameObject().GetComponent<engine::Canvas>()->SortingOrder();
    }
    // The tag is copied into each callback because a callback may run many ticks after this call
    // has returned. An accepted request logs a start and later an end; a refused one logs just an
    // error.
    WindowCallbacks Record(const std::string& tag) {
        WindowCallbacks callbacks;
        callbacks.OnStart = [this, tag] { journal.push_back(tag + " start"); };
        callbacks.OnError = [this, tag] { journal.push_back(tag + " error"); };
        callbacks.OnEnd = [this, tag] { journal.push_back(tag + " end"); };
        return callbacks;
    }

    Journal journal;
};

TEST_F(UiManagerServiceServiceTest, EachNewScreenSortsAboveTheOnesBeforeAndTheCountRestartsWhenAllAreClosed) {
    std::vector<int> orders;
    // The presenter is let go at the end of each pass, yet the screens stay open, so the caller
    // need not hold on to it.
    for (const char* id : {"A", "B", "C"}) orders.push_back(Order(OpenShown(id)));
    EXPECT_EQ(orders, (std::vector<int>{10101, 10102, 10103}));
    EXPECT_TRUE(screens.IsAnyWindowOpened());

    for (int i = 0; i < 3; ++i) screens.CloseTopWindow(None);
    EXPECT_FALSE(screens.IsAnyWindowOpened());
    // Counting starts afresh once the stack is empty: D gets 10101 again and not 10104.
    EXPECT_EQ(Order(OpenShown("D")), 10101);
}

TEST_F(UiManagerServiceServiceTest, AScreenSortsAboveTheOpenPopups) {
    auto popup = RegisterPopupAsset("00000000000000000000000000000b01", "Reward");
    // The same popup is opened twice and both stay open, so two layers of popups lie below the
    // screen that follows.
    for (int i = 0; i < 2; ++i) {
        auto open = popups.Open<test::TestPopup>(popup, [](test::TestPopup&) { return engine::Task<void>::CompletedTask(); });
        Tick(3);
        ASSERT_TRUE(open.IsCompletedSuccessfully());
    }
    // Without popups the first screen gets 10101; the two open ones raise it by two hundred.
    EXPECT_EQ(Order(OpenShown("A")), 10301);
}

TEST_F(UiManagerServiceServiceTest, OpeningAScreenUnsubscribesTheOneBelowAndClosingGivesFocusBack) {
    auto a = OpenShown("A");
    EXPECT_EQ(a->View()->subscribed, 1);
    auto b = OpenShown("B");
    EXPECT_EQ(a->View()->unsubscribed, 1);
    EXPECT_TRUE(a->View()->IsShown());  // stays on screen underneath

    // Focus is followed through the counters: A subscribes on opening, unsubscribes when B covers
    // it, and subscribes a second time when B closes. A itself was never hidden in between.
    screens.CloseTopWindow(None, Record("close"));
    EXPECT_EQ(journal, (Journal{"close start", "close end"}));
    EXPECT_EQ(a->View()->subscribed, 2);
    EXPECT_EQ(b->disposed, 1);
    EXPECT_FALSE(screens.IsWindowOpen("B"));
    // The presenter is disposed within the close, but the view pointer is looked at only after a
    // tick.
    Tick();
    EXPECT_EQ(b->View(), nullptr);
}

TEST_F(UiManagerServiceServiceTest, ClosingAScreenInTheMiddleKeepsTheOthersInOrder) {
    auto a = OpenShown("A");
    auto b = OpenShown("B");
    auto c = OpenShown("C");
    // Taken just before the close and compared as a difference, so the check does not depend on
    // how often C subscribed while it was opening.
    const int subscribedBefore = c->View()->subscribed;
    screens.CloseWindow(*b->View());
    EXPECT_FALSE(screens.IsWindowOpen("B"));
    EXPECT_EQ(c->View()->subscribed, subscribedBefore + 1);  // again, though it never lost focus
    EXPECT_EQ(screens.TopWindow(), c->View());
    screens.CloseTopWindow(None);
    EXPECT_EQ(screens.TopWindow(), a->View());
}

TEST_F(UiManagerServiceServiceTest, RequestsThatCannotBeCarriedOutCallOnlyOnError) {
    // Opened without waiting for the fade-in, because the close further down is refused only while
    // A is still showing.
    auto a = Open("A");
    auto again = Open("A", Record("open again"));
    EXPECT_EQ(journal, (Journal{"open again error"}));
    EXPECT_EQ(again->View(), nullptr);  // never bound
    EXPECT_EQ(a->View(), screens.TopWindow());

    screens.CloseTopWindow(None, Record("close while showing"));
    EXPECT_EQ(journal.back(), "close while showing error");
    EXPECT_TRUE(screens.IsWindowOpen("A"));

    // Unlike a close of the top window, this also removes a screen that is still fading in, which
    // leaves the next request with an empty stack.
    screens.CloseAllWindows();
    screens.CloseTopWindow(None, Record("close nothing"));
    EXPECT_EQ(journal.back(), "close nothing error");
}

TEST_F(UiManagerServiceServiceTest, AMissingOrMistypedTemplateIsLoggedAndReachesTheCaller) {
    // The root carries an OtherScreen where the presenter expects a TestScreen, so the template is
    // found but its view has the wrong type.
    engine->Templates().Register("Screens/Other", [](engine::GameObject& root) {
        root.EnsureRectTransform();
        root.AddComponent<UiScreenCommon>();
        root.AddComponent<test::OtherScreen>();
    });
    screens.RegisterWindowPrefab("Other", "Screens/Other");
    struct Case {
        const char* id;
        const char* factoryError;
    };
    // The first id was never registered and the second leads to a view of the wrong type. Both
    // must log the particular cause as well as the general failure that names the screen.
    for (const Case c : {Case{"Nowhere", "No view prefab registered for screen ID: 'Nowhere'"},
                         Case{"Other", "View prefab for 'Other' is not of type TestScreen"}}) {
        // Both logs are emptied for each case, or the messages of the first could satisfy the
        // checks of the second.
        console.Clear();
        journal.clear();
        auto presenter = Open(c.id, Record("open"));
        EXPECT_EQ(journal, (Journal{"open error"})) << c.id;
        EXPECT_TRUE(console.Contains(c.factoryError)) << c.id;
        EXPECT_TRUE(console.Contains(std::string("Failed to create view for screen: ") + c.id)) << c.id;
        EXPECT_EQ(presenter->View(), nullptr);
        EXPECT_FALSE(screens.IsWindowOpen(c.id));
    }
    // Counted after both cases, so the view of the wrong type must not stay behind in the
    // container either.
    EXPECT_EQ(windowContainer->GetGameObject().ChildCount(), 0u);
}

// A presenter that fails at one step of the opening.
class FailingPresenter : public TestPresenter {
public:
    // Names the step that throws; the other one goes through without an error.
    enum class Step { ResolveServices, Configure };
    FailingPresenter(ContextBase& context, Step step) : TestPresenter(context), _step(step) {}
    // When this is not the failing step the base version has to run, so that the opening gets as
    // far as ConfigureView.
    void ResolveServices() override {
        if (_step == Step::ResolveServices) throw std::runtime_error("a service is missing");
        TestPresenter::ResolveServices();
    }

protected:
    void ConfigureView() override {
        if (_step == Step::Configure) throw std::runtime_error("the view cannot be set up");
    }

private:
    Step _step;
};

TEST_F(UiManagerServiceServiceTest, AScreenThatFailsToOpenLeavesNoViewAndTheTopKeepsItsFocus) {
    for (auto step : {FailingPresenter::Step::ResolveServices, FailingPresenter::Step::Configure}) {
        // Does nothing in the first pass. In the second it clears the A and B left by the first,
        // otherwise A could not be opened again and the child count below would be off.
        screens.CloseAllWindows();
        Tick();
        auto a = OpenShown("A");
        const int unsubscribedBefore = a->View()->unsubscribed;
        const int subscribedBefore = a->View()->subscribed;
        journal.clear();
        console.Clear();

        auto failing = std::make_shared<FailingPresenter>(Context(), step);
        screens.OpenScreen("B", failing, Record("open"));
        Tick();

        // A scoped enum cannot be written into a failure message as it is, so its number stands
        // in: 0 for ResolveServices, 1 for Configure.
        const int name = static_cast<int>(step);
        EXPECT_EQ(journal, (Journal{"open error"})) << name;
        EXPECT_TRUE(console.Contains("[UiManagerService] B did not open: ")) << name;
        EXPECT_FALSE(screens.IsWindowOpen("B")) << name;
        EXPECT_EQ(screens.TopWindow(), a->View()) << name;
        EXPECT_EQ(windowContainer->GetGameObject().ChildCount(), 1u) << name << ": only A is left";
        // The service may take focus from A and give it back, so the balance is compared and not
        // the counts: 0 minus 1 before and 1 minus 2 after both give -1.
        EXPECT_EQ(a->View()->unsubscribed - a->View()->subscribed, unsubscribedBefore - subscribedBefore)
            << name << ": A is focused as before";
        // The balance alone would also hold if A had never subscribed at all.
        EXPECT_GE(a->View()->subscribed, 1) << name;
        // The stack is usable afterwards: B opens with a sound presenter.
        Open("B");
        EXPECT_TRUE(screens.IsWindowOpen("B")) << name;
    }
}

TEST_F(UiManagerServiceServiceTest, ASecondTemplateUnderOneIdIsIgnored) {
    RegisterScreenTemplate("Screens/A2", "A2");
    screens.RegisterWindowPrefab("A", "Screens/A2");
    EXPECT_EQ(OpenShown("A")->View()->ScreenId(), "A");
    // One removal clears the id completely: the ignored template does not step in for the first,
    // and the next opening fails. The A that is already open can still be closed.
    screens.UnregisterWindow("A");
    screens.CloseTopWindow(None);
    EXPECT_EQ(Open("A", Record("open"))->View(), nullptr);
}

// The screen below is shown again with callbacks of its own: a refused re-show (it is still
// fading in) does not fault the close that succeeded, and a re-show that plays ends the close once.
TEST_F(UiManagerServiceServiceTest, ClosingTheTopReportsOnlyItsOwnCloseWhateverTheReShowBelowDoes) {
    auto a = Open("A");  // still fading in
    auto b = Open("B");
    // Ends the fade-in of B alone, since a screen that is still showing refuses to close. A keeps
    // fading, which is the state this half of the test needs.
    b->View()->InterruptAnimation();
    Tick(2);
    ASSERT_TRUE(a->View()->IsAnimating());
    screens.CloseTopWindow(None, Record("close"));
    EXPECT_EQ(journal, (Journal{"close start", "close end"}));

    journal.clear();
    // Half a second, enough for A to finish its fade before C covers it.
    Tick(30);
    auto c = OpenShown("C");
    // Called on the view and not through the service, so A is hidden but keeps its place in the
    // stack. Closing C then has to show it again with an animation, whose end must not appear in
    // the journal.
    a->View()->Hide(None, {});
    Tick(30);
    ASSERT_FALSE(a->View()->IsShown());
    screens.CloseTopWindow(None, Record("close"));
    Tick(30);
    EXPECT_EQ(journal, (Journal{"close start", "close end"})) << "the hidden screen's show below ends nothing of the close";
}

TEST_F(UiManagerServiceServiceTest, CloseAllWindowsEndsEveryScreenAnimatingOrNot) {
    auto a = OpenShown("A");
    auto c = OpenShown("C");
    // One full second, so C is still closing when B opens and also five ticks later.
    screens.CloseTopWindow(WindowOptions{WindowAnimationType::Fade, 1.0f}, Record("c close"));  // fading out
    auto b = Open("B", Record("b"));  // fading in
    Tick(5);
    ASSERT_TRUE(b->View()->IsAnimating());
    ASSERT_TRUE(c->View()->IsAnimating());
    EXPECT_EQ(journal, (Journal{"c close start", "b start"}));

    screens.CloseAllWindows();
    EXPECT_FALSE(screens.IsAnyWindowOpened());
    for (const char* id : {"A", "B", "C"}) EXPECT_FALSE(screens.IsWindowOpen(id)) << id;
    // One disposal for each of the three presenters, C included although its close had already
    // begun.
    EXPECT_EQ(a->disposed + b->disposed + c->disposed, 3);
    // The interrupted show and the interrupted close both reached their callers.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "b end"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "c close end"), journal.end());
    Tick();
    EXPECT_EQ(windowContainer->GetGameObject().ChildCount(), 0u);
}

// The id is only a condition and does not choose the window: asking for A while B lies above it
// yields B. A miss sets the result to null, even if it held a window before.
TEST_F(UiManagerServiceServiceTest, TheTopWindowIsFoundWhenItsIdIsOpenAnywhere) {
    auto a = OpenShown("A");
    auto b = OpenShown("B");
    TestScreen* top = nullptr;
    EXPECT_TRUE(screens.TryGetTopWindow<TestScreen>("A", top));
    EXPECT_EQ(top, b->View());
    EXPECT_FALSE(screens.TryGetTopWindow<TestScreen>("C", top));
    EXPECT_EQ(top, nullptr);
    test::OtherScreen* other = nullptr;
    // B is open and on top, but its view is not of the requested type, so the lookup fails.
    EXPECT_FALSE(screens.TryGetTopWindow<test::OtherScreen>("B", other));
}

}  // namespace parlor::uimanagertest
