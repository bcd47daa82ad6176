/*
 * Checks the general two-button popup: its texts come from a PopUpConfig, and each button press
 * runs the command given for that button. The fixture registers the view, boots the services and
 * opens the popup through the screen manager, with presses made straight on the view's buttons.
 */
#include "Ui/PopUps/PopUpPresenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "Commands/ActionCommand.h"
#include "Commands/AsyncCommand.h"
#include "Services/UiManagerService/UiManagerServiceService.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Text.h"
#include "support/UiServicesFixture.h"

namespace parlor::popuppresentertest {

class PopUpPresenterTest : public test::UiServicesTest {
protected:
    // The template and the window prefab that refers to it by key are registered before Boot(), so
    // the popup id is known by the time a test opens it.
    void SetUp() override {
        PopUpView::RegisterTemplate(engine->Templates());
        screens.RegisterWindowPrefab(ScreenIds::PopUp, PopUpView::TemplateKey);
        Boot();
    }
};

TEST_F(PopUpPresenterTest, EachPressRunsItsCommandOnceAlsoWhileAnEarlierRunIsPending) {
    int playRuns = 0;
    int closeRuns = 0;
    // Declared before the command that refers to it. Holding the sources keeps each run
    // unfinished, so the second press arrives while the first is still pending.
    std::vector<engine::TaskCompletionSource<>> pending;
    // A play command that never finishes on its own and refuses when asked: presses do not ask.
    class RefusingAsync final : public ICommand {
    public:
        RefusingAsync(int& runs, std::vector<engine::TaskCompletionSource<>>& pending) : _runs(runs), _pending(pending) {}
        bool CanExecute() override { return false; }
        engine::Task<void> ExecuteAsync() override {
            ++_runs;
            _pending.emplace_back();
            return _pending.back().GetTask();
        }

    private:
        int& _runs;
        std::vector<engine::TaskCompletionSource<>>& _pending;
    };
    // The close command comes before the play command, although the play text comes before the
    // close text. Swapping the two would swap the counts checked below.
    PopUpConfig config("Title", "Text", "Play", "Close", std::make_shared<ActionCommand>([&] { ++closeRuns; }),
                       std::make_shared<RefusingAsync>(playRuns, pending));
    screens.OpenScreen(ScreenIds::PopUp, std::make_shared<PopUpPresenter>(Context(), config));
    Tick(20);
    auto* view = dynamic_cast<PopUpView*>(screens.TopWindow());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->TitleText()->GetText(), "Title");
    EXPECT_EQ(view->DescriptionText()->GetText(), "Text");
    EXPECT_EQ(view->PlayButton()->Text()->GetText(), "Play");
    EXPECT_EQ(view->CloseButton()->Text()->GetText(), "Close");

    // Two presses make two runs even though CanExecute() returns false and the first task is still
    // open: the presenter neither asks nor waits.
    view->PlayButton()->InvokeClick();
    view->PlayButton()->InvokeClick();
    view->CloseButton()->InvokeClick();
    EXPECT_EQ(playRuns, 2);
    EXPECT_EQ(closeRuns, 1);
    // Finishes the two open runs while the counters and sources they use still exist.
    for (auto& source : pending) source.TrySetResult();
}

TEST_F(PopUpPresenterTest, BothCommandsAreRequired) {
    // Here the close command is the null one; the constructor throws before any window is
    // involved.
    EXPECT_THROW(PopUpPresenter(Context(), PopUpConfig("t", "d", "p", "c", nullptr, std::make_shared<ActionCommand>([] {}))),
                 std::invalid_argument);
}

}  // namespace parlor::popuppresentertest
