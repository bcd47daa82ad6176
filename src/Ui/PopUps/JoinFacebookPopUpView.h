#pragma once

#include <string>

#include "Ui/PopUps/ButtonEventsPopUpView.h"
#include "Ui/Screens/ScreenIds.h"

namespace engine {
class TemplateRegistry;
}

namespace parlor {

// An invitation to the players' community page: join ("JoinFacebookPopUp.Primary") or close
// ("JoinFacebookPopUp.Secondary"); the opener decides what each does.
class JoinFacebookPopUpView : public ButtonEventsPopUpView {
public:
    static constexpr const char* TemplateKey = "Screens/JoinFacebookPopUp";
    static void RegisterTemplate(engine::TemplateRegistry& templates);

    std::string ScreenId() const override { return ScreenIds::JoinFacebookPopUp; }
    UiButton* JoinButton() const { return _btnJoin.Get(); }
    UiButton* CloseButton() const { return _btnClose.Get(); }

    engine::Signal<> OnJoinBtnClicked;
    // The close button.
    engine::Signal<> OnBtnClicked;

private:
    engine::Ref<UiButton> _btnClose;
    engine::Ref<UiButton> _btnJoin;
};

}  // namespace parlor
