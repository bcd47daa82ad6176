/*
 * Turns the first click on either button into a single decision: `_isDecided` is set, the window
 * closes, and the matching level flow starts as a forgotten task. Later clicks on either button
 * return at once, so a retry and a trip home cannot both start.
 */
#include "Ui/PopUps/LosePopUpPresenter.h"

#include "Commands/LevelFlowSteps.h"
#include "Game/Core/Managers/GameManagerBase.h"
#include "Services/UiManagerService/IUiManagerService.h"

namespace parlor {

LosePopUpPresenter::LosePopUpPresenter(ContextBase& context, GameManagerBase& gameManager)
    : ScreenPresenterBase(context), _gameManager(&gameManager) {}

void LosePopUpPresenter::ConfigureView() {
    ScreenPresenterBase::ConfigureView();
    if (LevelFlowPopUpView* view = View()) view->SetMessage("Out of moves");
}

void LosePopUpPresenter::BindUiEvents() {
    LevelFlowPopUpView* view = View();
    if (!view) return;
    _retryClicked = view->OnPrimaryClicked.Connect([this] {
        if (_isDecided) return;
        _isDecided = true;
        // The manager is read before Close, so the rest of the handler works from a local. If it
        // is null, retry just closes the window.
        GameManagerBase* manager = _gameManager.Get();
        Close();
        if (manager) LevelFlowSteps::StartNextAttempt(*manager, nullptr).Forget();
    });
    _homeClicked = view->OnSecondaryClicked.Connect([this] {
        if (_isDecided) return;
        _isDecided = true;
        Close();
        LevelFlowSteps::BackToMainMenu().Forget();
    });
}

void LosePopUpPresenter::Close() {
    LevelFlowPopUpView* view = View();
    if (UiManager() && view) UiManager()->CloseWindow(*view);
}

void LosePopUpPresenter::Dispose() {
    // Both handlers capture `this`, so their connections go before the base class is disposed.
    _retryClicked = {};
    _homeClicked = {};
    ScreenPresenterBase::Dispose();
}

}  // namespace parlor
