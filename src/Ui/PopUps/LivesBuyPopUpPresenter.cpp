/*
 * Connects the lives refill popup to the lives data, the refill command and the shop. Services
 * must be resolved first, because configuring the view already reads the lives. Whether play was
 * possible at opening is stored once and compared at each return of focus, which decides between
 * closing and showing the content again.
 */
#include "Ui/PopUps/LivesBuyPopUpPresenter.h"

#include "Commands/CloseTopWindowCommand.h"
#include "Contexts/ContextBase.h"
#include "Extensions/CommandExtensions.h"
#include "Game/Modules/Lives/LivesDataProvider.h"
#include "Game/Modules/Lives/RefillLivesCommand.h"
#include "Services/CommandService/CommandService.h"
#include "Ui/PopUps/LevelPopUpFlow.h"

namespace parlor {

void LivesBuyPopUpPresenter::ResolveServices() {
    ScreenPresenterBase::ResolveServices();
    _livesDataProvider = &Context().GetService<LivesDataProvider>();
    _commandService = &Context().GetService<CommandService>();
}

void LivesBuyPopUpPresenter::ConfigureView() {
    ScreenPresenterBase::ConfigureView();
    // Taken before the view is configured, since it also picks the title.
    _couldPlayWhenOpened = CanPlayNow();
    if (LivesBuyPopUpView* view = View()) view->Configure(_livesDataProvider->GetFullRefillCost(), !_couldPlayWhenOpened);
}

void LivesBuyPopUpPresenter::BindUiEvents() {
    ScreenPresenterBase::BindUiEvents();
    LivesBuyPopUpView* view = View();
    if (!view) return;
    _closeClicked = view->OnCloseBtnClicked.Connect([this] { Close(); });
    _refillClicked = view->OnRefillBtnClicked.Connect([this] { OnRefill(); });
    _shopClicked = view->OnCoinsShopButtonClicked.Connect([this] { LevelPopUpFlow::OpenShop(Context()); });
    _focused = view->Focused.Connect([this] { OnFocused(); });
}

bool LivesBuyPopUpPresenter::CanPlayNow() const {
    return _livesDataProvider->IsInfiniteLivesModeActive() || _livesDataProvider->GetCurrentLives() > 0;
}

void LivesBuyPopUpPresenter::OnRefill() {
    auto& refill = RefillLivesCommandExtensions::GetRefillLivesCommand(*_commandService);
    if (refill.CanExecute()) {
        refill.Execute();
        Close();
        return;
    }
    // Reached only when the refill was refused; what is left after this check goes to the shop.
    if (_livesDataProvider->AreLivesFull() || _livesDataProvider->IsInfiniteLivesModeActive()) {
        Close();
        return;
    }
    // Hidden while the shop is in front; OnFocused shows it again.
    if (LivesBuyPopUpView* view = View()) view->SetContentVisible(false);
    LevelPopUpFlow::OpenShop(Context());
}

void LivesBuyPopUpPresenter::OnFocused() {
    // Opened with 0 lives and now at 1, this closes; opened with 3, it stays open.
    if (ShouldAutoDismiss(_couldPlayWhenOpened, CanPlayNow())) {
        Close();
        return;
    }
    if (LivesBuyPopUpView* view = View()) view->SetContentVisible(true);
}

void LivesBuyPopUpPresenter::Close() {
    // A click and a focus change can both ask to close. A second command would act on whatever
    // window is on top by then.
    if (_isClosing) return;
    _isClosing = true;
    CommandExtensions::StartCommand(CommandBase::Create<CloseTopWindowCommand>(true));
}

void LivesBuyPopUpPresenter::Dispose() {
    ScreenPresenterBase::Dispose();
    // The handlers capture this, so the connections must not outlive the presenter.
    _closeClicked = {};
    _refillClicked = {};
    _shopClicked = {};
    _focused = {};
}

}  // namespace parlor
