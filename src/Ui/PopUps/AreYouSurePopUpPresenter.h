#pragma once

#include <memory>

#include "Commands/ICommand.h"
#include "Ui/PopUps/AreYouSurePopUpView.h"
#include "Ui/Screens/ScreenPresenterBase.h"

namespace parlor {

// Each press starts its button's command, without asking CanExecute and without waiting.
class AreYouSurePopUpPresenter final : public ScreenPresenterBase<AreYouSurePopUpView> {
public:
    AreYouSurePopUpPresenter(ContextBase& context, std::shared_ptr<ICommand> onActionBtnClicked,
                             std::shared_ptr<ICommand> onCloseBtnClicked);

    void Dispose() override;

protected:
    void BindUiEvents() override;

private:
    std::shared_ptr<ICommand> _onActionBtnClicked;
    std::shared_ptr<ICommand> _onCloseBtnClicked;
    engine::Connection _actionClicked;
    engine::Connection _closeClicked;
};

}  // namespace parlor
