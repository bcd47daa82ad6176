/*
 * Fills the goal popup from config before it is shown and turns a skip into the completion of a
 * task that the opener can await. A button tap and a direct call both go through ProceedSkipBtn.
 */
#include "Ui/PopUps/LevelGoalsPopUpPresenter.h"

#include "Contexts/ContextBase.h"
#include "Services/ConfigService/ConfigService.h"
#include "Ui/Screens/Configs/TransitionScreenConfigScriptable.h"

namespace parlor {

// The task is taken from the completion source, so _completionSource must stay declared before
// _skipped: members are initialized in declaration order.
LevelGoalsPopUpPresenter::LevelGoalsPopUpPresenter(ContextBase& context, MiniGameType gameType)
    : ScreenPresenterBase(context), _gameType(gameType), _skipped(_completionSource.GetTask()) {}

void LevelGoalsPopUpPresenter::ResolveServices() {
    ScreenPresenterBase::ResolveServices();
    auto* configs = Context().TryGetService<ConfigService>();
    // The config is optional; when null, ShowView leaves the view unconfigured.
    _screenConfig = configs ? configs->GetConfigSingleton<TransitionScreenConfigScriptable>() : nullptr;
}

void LevelGoalsPopUpPresenter::ShowView(WindowCallbacks callbacks) {
    TransitionScreenConfigScriptable::GoalData goal;
    // Configured before the base shows the view, because the view decides at the start of its show
    // whether to listen to its button.
    if (LevelGoalsPopUpView* view = View(); view && _screenConfig && _screenConfig->TryGetGoalData(_gameType, goal))
        view->Configure(goal.title, goal.desc, true);
    ScreenPresenterBase::ShowView(std::move(callbacks));
}

void LevelGoalsPopUpPresenter::BindUiEvents() {
    ScreenPresenterBase::BindUiEvents();
    if (LevelGoalsPopUpView* view = View()) _buttonClicked = view->OnButtonClicked.Connect([this] { ProceedSkipBtn(); });
}

bool LevelGoalsPopUpPresenter::IsViewAnimating() const {
    const LevelGoalsPopUpView* view = View();
    return view && view->IsAnimating();
}

void LevelGoalsPopUpPresenter::ProceedSkipBtn() {
    // A second tap, or one after Dispose, stops here and doesn't interrupt the view again.
    if (_completionSource.IsCompleted()) return;
    // The animation is cut first, so whoever awaits the task resumes after the interruption.
    if (LevelGoalsPopUpView* view = View()) view->InterruptAnimation();
    _completionSource.TrySetResult();
}

// An opener still waiting is let go.
void LevelGoalsPopUpPresenter::Dispose() {
    ScreenPresenterBase::Dispose();
    _buttonClicked = {};
    _completionSource.TrySetResult();
}

}  // namespace parlor
