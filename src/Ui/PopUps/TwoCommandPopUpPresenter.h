#pragma once

#include <memory>
#include <utility>

#include "Commands/ICommand.h"
#include "Extensions/CommandExtensions.h"
#include "Ui/Screens/ScreenPresenterBase.h"
#include "engine/core/Signal.h"

namespace parlor {

// A pop-up whose two buttons each start their own command, without asking CanExecute and
// without waiting; `Primary` and `Secondary` are the view's events of the two buttons.
template <class TView, engine::Signal<> TView::*Primary, engine::Signal<> TView::*Secondary>
class TwoCommandPopUpPresenter : public ScreenPresenterBase<TView> {
public:
    TwoCommandPopUpPresenter(ContextBase& context, std::shared_ptr<ICommand> primary, std::shared_ptr<ICommand> secondary)
        : ScreenPresenterBase<TView>(context), _primary(std::move(primary)), _secondary(std::move(secondary)) {}

    void Dispose() override {
        ScreenPresenterBase<TView>::Dispose();
        _primaryClicked = {};
        _secondaryClicked = {};
    }

protected:
    void BindUiEvents() override {
        ScreenPresenterBase<TView>::BindUiEvents();
        TView* view = this->View();
        if (!view) return;
        _primaryClicked = (view->*Primary).Connect([this] { CommandExtensions::StartCommand(_primary); });
        _secondaryClicked = (view->*Secondary).Connect([this] { CommandExtensions::StartCommand(_secondary); });
    }

private:
    std::shared_ptr<ICommand> _primary;
    std::shared_ptr<ICommand> _secondary;
    engine::Connection _primaryClicked;
    engine::Connection _secondaryClicked;
};

}  // namespace parlor
