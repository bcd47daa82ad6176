/*
 * Checks what the view base class does for its subclasses: command listeners, button
 * subscriptions, show and hide hooks, prepare tasks and re-rendering on changed records.
 * JournalView writes the hooks it receives to the fixture's journal, and its Init runs whatever
 * the test stored in onInit, so listeners are registered at the point where a real view would do
 * it. Tests must therefore set onInit before calling InitAbstract. Two small commands that do
 * nothing serve as sources of results.
 */
#include "Framework/Vantor/Views/VTView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Services/CommandService/CommandService.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Ui/Components/UiButton.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "support/GlobalContextFixture.h"

namespace parlor::vtviewtest {

// Carries a number so that a listener can show it received the result of this very call.
struct PingCommandParams {
    int Value = 0;
    PARLOR_COMMAND_PARAMS(PingCommandParams, Value)
};
class PingCommand final : public VTCommand<PingCommandParams> {
public:
    using VTCommand::VTCommand;
    void UpdateContainers() override {}

protected:
    bool CanExecuteInternal(const Params&, Status&) override { return true; }
    void ExecuteInternal(const Params&, const Status&, Result&) override {}
};
PARLOR_COMMAND_EXTENSIONS(PingCommand)

struct PongCommandParams {
    int Value = 0;
    PARLOR_COMMAND_PARAMS(PongCommandParams, Value)
};
// A second command type, there to show that a listener for PingCommand results is not called for
// it while a listener for the common base result is.
class PongCommand final : public VTCommand<PongCommandParams> {
public:
    using VTCommand::VTCommand;
    void UpdateContainers() override {}

protected:
    bool CanExecuteInternal(const Params&, Status&) override { return true; }
    void ExecuteInternal(const Params&, const Status&, Result&) override {}
};
PARLOR_COMMAND_EXTENSIONS(PongCommand)

// Records what the base calls; Init registers what the test put in `onInit`.
class JournalView : public VTView<> {
public:
    // Has to be set before a hook runs, since the hooks write through it unchecked; MakeView does
    // this.
    std::vector<std::string>* journal = nullptr;
    std::function<void(JournalView&)> onInit;
    int inits = 0;

    using VTView::Dispose;

protected:
    // Runs again on each InitAbstract, and so does onInit, which is how a test can register the
    // same listeners twice.
    void Init(ContextBase&) override {
        ++inits;
        if (onInit) onInit(*this);
    }
    void OnShow() override { journal->push_back("show"); }
    void OnHide() override { journal->push_back("hide"); }
    void OnReset() override { journal->push_back("reset"); }
};

class VTViewTest : public test::FrameworkServicesTest {
protected:
    void SetUp() override { Boot(); }
    // The journal belongs to this class and would be destroyed before the engine held by the base
    // class. Ending the engine here lets views that write a hook while being destroyed still find
    // the journal alive.
    void TearDown() override { engine.reset(); }

    JournalView& MakeView(bool active = true) {
        engine::GameObject* object = engine->Scenes().ActiveScene().CreateObject("Panel");
        // The active state is set before the component is added, so an inactive view never sees
        // its object active first. For an active object the view may be enabled before its journal
        // is assigned, which does no harm because the hooks stay silent until InitAbstract.
        object->SetActive(active);
        auto* view = object->AddComponent<JournalView>();
        view->journal = &journal;
        return *view;
    }
    CommandService& Commands() { return Service<CommandService>(); }
    std::vector<CrashlyticsService::Report> Reports() { return Service<CrashlyticsService>().Reports(); }

    std::vector<std::string> journal;
};

TEST_F(VTViewTest, ListenersReceiveResultsOfTheirTypeAndItsDerivedTypes) {
    JournalView& view = MakeView();
    view.onInit = [this](JournalView& v) {
        v.RegisterCommandListener<PingCommand::Result>(
            [this](const PingCommand::Result& r, const CommandContext&) { journal.push_back("ping " + std::to_string(r.Params.Value)); });
        v.RegisterCommandListener<VTCommand<>::Result>(
            [this](const VTCommand<>::Result&, const CommandContext&) { journal.push_back("any"); });
    };
    view.InitAbstract(Context());

    PingCommandExtensions::ExecutePingCommand(Commands(), 7);
    PongCommandExtensions::ExecutePongCommand(Commands(), 1);

    // Ping reaches both listeners, the exact type first as it was registered first, and Pong
    // reaches only the base one. The exact comparison also shows that initialising a view on an
    // active object writes no "show".
    EXPECT_EQ(journal, (std::vector<std::string>{"ping 7", "any", "any"}));
}

TEST_F(VTViewTest, ASecondListenerOfOneTypeIsReportedAndTheFirstStays) {
    JournalView& view = MakeView();
    view.onInit = [this](JournalView& v) {
        v.RegisterCommandListener<PingCommand::Result>(
            [this](const PingCommand::Result&, const CommandContext&) { journal.push_back("first"); });
        // Same result type on the same view: the call must neither replace the first listener nor
        // throw, only leave a report.
        v.RegisterCommandListener<PingCommand::Result>(
            [this](const PingCommand::Result&, const CommandContext&) { journal.push_back("second"); });
    };
    view.InitAbstract(Context());
    PingCommandExtensions::ExecutePingCommand(Commands(), 1);

    EXPECT_EQ(journal, (std::vector<std::string>{"first"}));
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0].Title, "DoubleCommandListenerSubscription");
    EXPECT_NE(Reports()[0].Text.find("Type: VTCommandResult"), std::string::npos) << Reports()[0].Text;
    // The report names the view's class and its object, "Panel" from MakeView, so that the doubled
    // registration can be traced.
    EXPECT_NE(Reports()[0].Text.find(", ViewType: JournalView, Name: Panel"), std::string::npos) << Reports()[0].Text;
}

TEST_F(VTViewTest, ReinitialisingDisposesFirstSoListenersAreNotDoubled) {
    JournalView& view = MakeView();
    view.onInit = [this](JournalView& v) {
        v.RegisterCommandListener<PingCommand::Result>(
            [this](const PingCommand::Result&, const CommandContext&) { journal.push_back("ping"); });
    };
    view.InitAbstract(Context());
    // Init registers the same listener type again. If the first registration were still there,
    // this would count as a second listener and leave a report, which the last check rules out.
    view.InitAbstract(Context());
    PingCommandExtensions::ExecutePingCommand(Commands(), 1);

    EXPECT_EQ(view.inits, 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"ping"}));
    EXPECT_TRUE(Reports().empty());
}

TEST_F(VTViewTest, DisposeAndDestructionEndCommandAndButtonSubscriptions) {
    struct Case {
        const char* name;
        bool destroy;
    };
    // Both ways of ending a view must cut the same subscriptions, so they share one body.
    for (const Case c : {Case{"dispose", false}, Case{"destroy", true}}) {
        journal.clear();
        JournalView& view = MakeView();
        // Asleep, so that it never looks for its click sound.
        engine::GameObject* buttonObject = engine->Scenes().ActiveScene().CreateObject("Button");
        buttonObject->SetActive(false);
        auto* button = buttonObject->AddComponent<engine::Button>();
        auto* uiButton = buttonObject->AddComponent<UiButton>();
        uiButton->SetButton(button);
        // Captures locals of this pass by reference, which works because Init runs only within the
        // pass.
        view.onInit = [&](JournalView& v) {
            v.RegisterCommandListener<PingCommand::Result>(
                [this](const PingCommand::Result&, const CommandContext&) { journal.push_back("ping"); });
            v.SubscribeButton(*uiButton, [this] { journal.push_back("click"); });
        };
        view.InitAbstract(Context());
        // Proves that the subscription worked, and accounts for the single "click" expected below.
        button->Click();
        if (c.destroy) {
            engine->Destroy(&view.GetGameObject());
            // Lets the engine carry out the destruction before the button is clicked again.
            Tick();
        } else {
            view.Dispose();
            // Dispose drops the subscriptions but does not take the view back to its uninitialised
            // state.
            EXPECT_TRUE(view.IsInitialized()) << c.name;
        }
        button->Click();
        PingCommandExtensions::ExecutePingCommand(Commands(), 1);
        // Entries are counted by name because the journal may also hold hooks such as "hide" from
        // the destroyed view. The first click counts, the second must not, and the ping is sent
        // only after the end, so none may arrive.
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "click"), 1) << c.name;
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "ping"), 0) << c.name;
    }
}

TEST_F(VTViewTest, ShowAndHideFollowTheObjectOnlyOnceInitialised) {
    JournalView& view = MakeView(false);
    // Switching the object on and off before InitAbstract must not reach OnShow or OnHide, which
    // could otherwise run on a view without its services.
    view.GetGameObject().SetActive(true);
    view.GetGameObject().SetActive(false);
    EXPECT_TRUE(journal.empty());

    view.InitAbstract(Context());
    view.Reset();
    view.GetGameObject().SetActive(true);
    view.GetGameObject().SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"reset", "show", "hide"}));
}

TEST_F(VTViewTest, PrepareAwaitsTheTasksAddedBeforeIt) {
    JournalView& view = MakeView();
    view.InitAbstract(Context());
    // With no tasks added there is nothing to wait for, so Prepare completes at once.
    EXPECT_TRUE(view.Prepare().IsCompletedSuccessfully());

    engine::TaskCompletionSource<void> first;
    engine::TaskCompletionSource<void> late;
    view.AddPrepareTask(first.GetTask());
    engine::Task<void> prepare = view.Prepare();
    // Added after Prepare was called, so it belongs to the next call: finishing the first task
    // alone completes the running one.
    view.AddPrepareTask(late.GetTask());
    EXPECT_FALSE(prepare.IsCompleted());
    first.SetResult();
    EXPECT_TRUE(prepare.IsCompletedSuccessfully());

    engine::Task<void> next = view.Prepare();
    EXPECT_FALSE(next.IsCompleted());
    // The failure of an awaited task becomes the failure of Prepare itself instead of being
    // swallowed.
    late.TrySetException(std::make_exception_ptr(std::runtime_error("no texture")));
    EXPECT_TRUE(next.IsFaulted());
}

// A record that tells its view when it changes.
struct Counter : INotifyOnChange {
    engine::Connection Subscribe(std::function<void()> onChanged) override { return changed.Connect(std::move(onChanged)); }
    engine::Signal<> changed;
};

// Counts its renders, whether they come from SetParams or from a change signal of the record.
class CounterView : public VTView<Counter> {
public:
    int renders = 0;

protected:
    void Init(ContextBase&) override {}
    void OnParamsChanged() override { ++renders; }
};

TEST_F(VTViewTest, ANotifyingRecordReRendersItsViewUntilReplaced) {
    auto* view = engine->Scenes().ActiveScene().CreateObject("Counter")->AddComponent<CounterView>();
    auto first = std::make_shared<Counter>();
    auto second = std::make_shared<Counter>();

    view->SetParams(first);
    first->changed.Emit();
    view->SetParams(first);  // the same record again: one subscription, one more render
    first->changed.Emit();
    // Set, emit, set again and emit give 1, 2, 3 and 4. A second subscription to the same record
    // would make the last emit count twice and give 5.
    EXPECT_EQ(view->renders, 4);

    view->SetParams(second);
    first->changed.Emit();
    second->changed.Emit();
    // Setting the second record gives 5, the emit of the replaced one adds nothing, and the emit
    // of the second gives 6.
    EXPECT_EQ(view->renders, 6);
}

}  // namespace parlor::vtviewtest
