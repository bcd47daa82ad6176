#pragma once

#include "Ui/PopUps/AreYouSurePopUpView.h"
#include "Ui/PopUps/TwoCommandPopUpPresenter.h"

namespace parlor {

// The action runs onActionBtnClicked, the close button onCloseBtnClicked.
class AreYouSurePopUpPresenter final
    : public TwoCommandPopUpPresenter<AreYouSurePopUpView, &AreYouSurePopUpView::OnActionBtnClicked, &AreYouSurePopUpView::OnCloseBtnClicked> {
public:
    using TwoCommandPopUpPresenter::TwoCommandPopUpPresenter;
};

}  // namespace parlor
