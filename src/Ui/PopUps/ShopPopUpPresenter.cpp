/*
 * A tap on the shop's close button becomes one composite command that closes the top window and
 * then runs the opener's callback, and the connection that delivers the tap ends in Dispose.
 */
#include "Ui/PopUps/ShopPopUpPresenter.h"

#include <memory>
#include <utility>
#include <vector>

#include "Commands/ActionCommand.h"
#include "Commands/CloseTopWindowCommand.h"
#include "Commands/CompositeCommand.h"
#include "Extensions/CommandExtensions.h"

namespace parlor {

ShopPopUpPresenter::ShopPopUpPresenter(ContextBase& context, std::function<void()> callback)
    : ScreenPresenterBase(context), _callback(std::move(callback)) {}

void ShopPopUpPresenter::BindUiEvents() {
    ScreenPresenterBase::BindUiEvents();
    if (ShopPopUpView* view = View()) _closeClicked = view->OnCloseBtnClicked.Connect([this] { OnClose(); });
}

// The close disposes this presenter: the composite holds its own copy of the callback.
void ShopPopUpPresenter::OnClose() {
    // Steps run in list order, callback last. Calling an empty std::function throws, so without a
    // callback the list holds the close step alone.
    std::vector<std::shared_ptr<ICommand>> steps{CommandBase::Create<CloseTopWindowCommand>(true)};
    if (_callback) steps.push_back(std::make_shared<ActionCommand>(_callback));
    CommandExtensions::StartCommand(std::make_shared<CompositeCommand>(std::move(steps)));
}

void ShopPopUpPresenter::Dispose() {
    ScreenPresenterBase::Dispose();
    _closeClicked = {};
}

}  // namespace parlor
