#pragma once

#include <memory>

#include "Commands/ICommand.h"
#include "Ui/PopUps/JoinFacebookPopUpView.h"
#include "Ui/Screens/ScreenPresenterBase.h"

namespace parlor {

// Join runs cmdJoin, close runs cmdClose; each started without asking CanExecute and not awaited.
class JoinFacebookPopUpPresenter final : public ScreenPresenterBase<JoinFacebookPopUpView> {
public:
    JoinFacebookPopUpPresenter(ContextBase& context, std::shared_ptr<ICommand> cmdJoin, std::shared_ptr<ICommand> cmdClose);

    void Dispose() override;

protected:
    void BindUiEvents() override;

private:
    std::shared_ptr<ICommand> _cmdJoin;
    std::shared_ptr<ICommand> _cmdClose;
    engine::Connection _joinClicked;
    engine::Connection _closeClicked;
};

}  // namespace parlor
