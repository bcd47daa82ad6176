/*
 * Fills the quit popup from its config and turns its two click signals into the config's commands.
 */
#include "Ui/PopUps/LevelQuitPopUpPresenter.h"

#include "Contexts/ContextBase.h"
#include "Extensions/CommandExtensions.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Utilities/TextPlaceholder.h"

namespace parlor {

void LevelQuitPopUpPresenter::ResolveServices() {
    ScreenPresenterBase::ResolveServices();
    _levelProgressionDataProvider = &Context().GetService<LevelProgressionDataProvider>();
}

void LevelQuitPopUpPresenter::ShowView(WindowCallbacks callbacks) {
    // The texts are set before the base class shows the view. An index of 4 reads "Level 5"; 1LL
    // widens the sum to 64 bits, so even the largest index cannot overflow.
    if (LevelQuitPopUpView* view = View())
        view->Configure(TextPlaceholder::Fill(TitleFormat, _config.NextLevelIndex() + 1LL), _config.CoinsReward(), 1);
    ScreenPresenterBase::ShowView(std::move(callbacks));
}

void LevelQuitPopUpPresenter::BindUiEvents() {
    ScreenPresenterBase::BindUiEvents();
    LevelQuitPopUpView* view = View();
    if (!view) return;
    _actionClicked = view->OnActionBtnClicked.Connect([this] {
        // A null command makes the click do nothing.
        if (_config.OnNextBtnClicked()) CommandExtensions::StartCommand(_config.OnNextBtnClicked());
    });
    _closeClicked = view->OnCloseBtnClicked.Connect([this] {
        if (_config.OnHomeBtnClicked()) CommandExtensions::StartCommand(_config.OnHomeBtnClicked());
    });
}

void LevelQuitPopUpPresenter::Dispose() {
    ScreenPresenterBase::Dispose();
    // The handlers capture this, so the connections must not outlive the presenter.
    _actionClicked = {};
    _closeClicked = {};
}

}  // namespace parlor
