/*
 * Checks the general-purpose UI commands: a composite that runs its children in order, a close
 * that can wait for the window, the late resolving of services and the error popup shown for a
 * failed command. Small step commands write each question and each run into a journal owned by the
 * fixture, and the tests compare that journal with the expected order. Windows open and close over
 * frames, so the tests tick between starting a task and judging it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Commands/ActionCommand.h"
#include "Commands/AsyncCommand.h"
#include "Commands/CloseTopWindowCommand.h"
#include "Commands/CommandBase.h"
#include "Commands/CompositeCommand.h"
#include "Commands/ShowErrorPopUpCommand.h"
#include "Services/UiManagerService/UiManagerServiceService.h"
#include "Ui/PopUps/ErrorPopUpView.h"
#include "Ui/Screens/ScreenIds.h"
#include "Ui/Screens/ScreenPresenterBase.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/UiServicesFixture.h"

namespace parlor::uiflowcommandstest {

using Journal = std::vector<std::string>;
using Commands = std::vector<std::shared_ptr<ICommand>>;

// A child that notes its calls and answers as told.
class StepCommand final : public ICommand {
public:
    StepCommand(Journal& journal, std::string name, bool canExecute = true, bool faults = false)
        : _journal(journal), _name(std::move(name)), _canExecute(canExecute), _faults(faults) {}
    // The question mark keeps being asked apart from being run: "one?" is a question, "one" a run.
    bool CanExecute() override {
        _journal.push_back(_name + "?");
        return _canExecute;
    }
    engine::Task<void> ExecuteAsync() override {
        // Noted before the throw, so a faulting step still appears in the journal. As this is a
        // coroutine, the exception ends up in the returned task.
        _journal.push_back(_name);
        if (_faults) throw std::runtime_error(_name + " failed");
        co_return;
    }

private:
    Journal& _journal;
    std::string _name;
    bool _canExecute;
    bool _faults;
};

// Resolves from a field its own constructor sets: only a two-phase build lets that work.
class FieldReadingCommand final : public CommandBase {
public:
    // The base constructor runs before _name is set, and a virtual call made from it would not
    // reach this class. ResolveServices can therefore only work after construction.
    explicit FieldReadingCommand(std::string name) : CommandBase(nullptr), _name(std::move(name)) {}
    std::string resolvedWith;
    int resolveCount = 0;

protected:
    void ResolveServices() override {
        resolvedWith = _name;
        ++resolveCount;
    }
    bool CanExecuteCommand() override { return true; }
    engine::Task<void> ExecuteCommandAsync() override { return engine::Task<void>::CompletedTask(); }

private:
    std::string _name;
};

class ErrorHandlingPresenter final : public ScreenPresenterBase<test::TestScreen> {
public:
    using ScreenPresenterBase::ScreenPresenterBase;
    // Lets a test hand any command to the base's error handling and keep the task that comes back.
    engine::Task<void> Run(std::shared_ptr<ICommand> command) { return ExecuteCommandWithErrorHandling(std::move(command)); }
};

class UiFlowCommandsTest : public test::UiServicesTest {
protected:
    void SetUp() override {
        // The templates and window prefabs are registered before Boot, so both screens are known
        // by the time a test opens them.
        RegisterScreenTemplate("Screens/A", "A");
        screens.RegisterWindowPrefab("A", "Screens/A");
        ErrorPopUpView::RegisterTemplate(engine->Templates());
        screens.RegisterWindowPrefab(ScreenIds::ErrorPopUp, ErrorPopUpView::TemplateKey);
        Boot();
    }
    void OpenA() { screens.OpenScreen("A", std::make_shared<test::TestPresenter>(Context())); }
    std::shared_ptr<ICommand> Step(const std::string& name, bool canExecute = true, bool faults = false) {
        return std::make_shared<StepCommand>(journal, name, canExecute, faults);
    }

    // The steps keep a reference to it, so it lives in the fixture and outlasts every command a
    // test makes.
    Journal journal;
};

TEST_F(UiFlowCommandsTest, CompositeCases) {
    struct Case {
        const char* name;
        // A function and not a ready list, so each case builds its commands only when its turn
        // comes, after the windows were reset.
        std::function<Commands()> children;
        bool openWindowFirst;
        bool canExecute;
        Journal runs;
        bool faults;
    };
    const std::vector<Case> cases = {
        {"empty", [] { return Commands{}; }, false, true, {}, false},
        {"close waiting, then action",
         [&] {
             return Commands{CommandBase::Create<CloseTopWindowCommand>(true), std::make_shared<ActionCommand>([&] {
                                 // Records whether A is still open at the very moment the action
                                 // runs, which is how the case proves that the close was waited
                                 // for.
                                 journal.push_back(screens.IsWindowOpen("A") ? "action (A open)" : "action (A closed)");
                             })};
         },
         true, true, {"action (A closed)"}, false},
        {"second child refuses",
         [&] { return Commands{Step("one"), Step("two", false), Step("three")}; },
         false, false, {"one", "two", "three"}, false},
        {"faulting child stops the sequence",
         [&] { return Commands{Step("one"), Step("two", true, true), Step("three")}; },
         false, true, {"one", "two"}, true},
        {"action without an action", [] { return Commands{std::make_shared<ActionCommand>(nullptr)}; }, false, false, {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one screen service, so a window left by an earlier case is cleared
        // first.
        screens.CloseAllWindows();
        if (c.openWindowFirst) {
            OpenA();
            Tick(20);
        }
        CompositeCommand composite(c.children());
        journal.clear();
        EXPECT_EQ(composite.CanExecute(), c.canExecute);
        journal.clear();  // CanExecute's own questions are not runs
        engine::Task<void> run = composite.ExecuteAsync();
        Tick(5);
        // Completed covers faulted as well, so this holds for every row; the next line tells the
        // two apart.
        EXPECT_TRUE(run.IsCompleted());
        EXPECT_EQ(run.IsFaulted(), c.faults);
        EXPECT_EQ(journal, c.runs);
    }
}

TEST_F(UiFlowCommandsTest, AWaitingCloseNeverHangs) {
    // Asked while the window still fades in: it closes once the show is over.
    OpenA();
    // Makes sure the close really is asked for in the middle of the show; with a window already
    // settled the case would test nothing.
    ASSERT_TRUE(screens.TopWindow()->IsAnimating());
    engine::Task<void> during = CommandBase::Create<CloseTopWindowCommand>(true)->ExecuteAsync();
    Tick(40);
    EXPECT_TRUE(during.IsCompletedSuccessfully());
    EXPECT_FALSE(screens.IsAnyWindowOpened());

    // Nothing open: it faults at once, so what follows it in a composite is not left waiting.
    CompositeCommand composite({CommandBase::Create<CloseTopWindowCommand>(true), Step("after")});
    // The empty journal below shows that "after" did not run: the fault of the close ends the
    // sequence.
    engine::Task<void> none = composite.ExecuteAsync();
    Tick();
    EXPECT_TRUE(none.IsFaulted());
    EXPECT_TRUE(journal.empty());

    // Without waiting, nothing open is nothing to do.
    EXPECT_TRUE(CommandBase::Create<CloseTopWindowCommand>(false)->ExecuteAsync().IsCompletedSuccessfully());
}

TEST_F(UiFlowCommandsTest, ACommandResolvesItsServicesOnceItIsWhollyBuilt) {
    auto created = CommandBase::Create<FieldReadingCommand>("made by Create");
    // Resolved already although the command was neither asked nor run: Create does it right after
    // the constructor.
    EXPECT_EQ(created->resolvedWith, "made by Create");
    FieldReadingCommand direct("made directly");
    EXPECT_EQ(direct.resolveCount, 0);
    // Built without Create, the command resolves on first use. Being asked and then run still
    // counts one resolve, so the second use does not repeat it.
    EXPECT_TRUE(direct.CanExecute());
    direct.ExecuteAsync().Forget();
    EXPECT_EQ(direct.resolvedWith, "made directly");
    EXPECT_EQ(direct.resolveCount, 1);
}

TEST_F(UiFlowCommandsTest, ErrorHandlingShowsOneErrorPopUpForAFaultAndNoneForASuccess) {
    ErrorHandlingPresenter presenter(Context());
    engine::Task<void> succeeded = presenter.Run(Step("fine"));
    Tick(3);
    EXPECT_TRUE(succeeded.IsCompletedSuccessfully());
    EXPECT_FALSE(screens.IsWindowOpen(ScreenIds::ErrorPopUp));

    engine::Task<void> failed = presenter.Run(Step("broken", true, true));
    Tick(3);
    // The command failed, but the presenter's task succeeds: the fault is handled inside and shown
    // to the player, not passed on to the caller.
    EXPECT_TRUE(failed.IsCompletedSuccessfully());
    ASSERT_TRUE(screens.IsWindowOpen(ScreenIds::ErrorPopUp));
    int errorPopUps = 0;
    // IsWindowOpen cannot tell one popup from two, so the screens in the container are counted by
    // their id.
    for (UiScreen* screen : windowContainer->GetGameObject().GetComponentsInChildren<UiScreen>(true))
        if (screen->ScreenId() == ScreenIds::ErrorPopUp) ++errorPopUps;
    EXPECT_EQ(errorPopUps, 1);
    auto* view = dynamic_cast<ErrorPopUpView*>(screens.TopWindow());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->TitleText()->GetText(), "Oops...");
    EXPECT_EQ(view->DescriptionText()->GetText(), "There is an error ....");
    EXPECT_EQ(view->Button()->Text()->GetText(), "Ok");
    // The popup shows only a general text; the exception's own message goes to the console.
    EXPECT_TRUE(console.Contains("broken failed"));

    // Its button closes it.
    Tick(20);
    view->Button()->InvokeClick();
    Tick(3);
    EXPECT_FALSE(screens.IsWindowOpen(ScreenIds::ErrorPopUp));
}

}  // namespace parlor::uiflowcommandstest
