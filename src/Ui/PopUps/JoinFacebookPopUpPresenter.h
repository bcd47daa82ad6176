#pragma once

#include "Ui/PopUps/JoinFacebookPopUpView.h"
#include "Ui/PopUps/TwoCommandPopUpPresenter.h"

namespace parlor {

// Join runs cmdJoin, close runs cmdClose.
class JoinFacebookPopUpPresenter final
    : public TwoCommandPopUpPresenter<JoinFacebookPopUpView, &JoinFacebookPopUpView::OnJoinBtnClicked, &JoinFacebookPopUpView::OnBtnClicked> {
public:
    using TwoCommandPopUpPresenter::TwoCommandPopUpPresenter;
};

}  // namespace parlor
