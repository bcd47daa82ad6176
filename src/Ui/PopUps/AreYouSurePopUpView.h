#pragma once

#include <string>

#include "Ui/PopUps/ButtonEventsPopUpView.h"
#include "Ui/Screens/ScreenIds.h"

namespace engine {
class TemplateRegistry;
}

namespace parlor {

// "Are you sure?" before leaving a level: the action ("AreYouSurePopUp.Primary") quits, the
// close button ("AreYouSurePopUp.Secondary") goes back to the level.
class AreYouSurePopUpView : public ButtonEventsPopUpView {
public:
    static constexpr const char* TemplateKey = "Screens/AreYouSurePopUp";
    static void RegisterTemplate(engine::TemplateRegistry& templates);

    std::string ScreenId() const override { return ScreenIds::AreYouSurePopUp; }
    UiButton* ActionButton() const { return _actionBtn.Get(); }
    UiButton* CloseButton() const { return _closeBtn.Get(); }

    engine::Signal<> OnActionBtnClicked;
    engine::Signal<> OnCloseBtnClicked;

private:
    engine::Ref<UiButton> _closeBtn;
    engine::Ref<UiButton> _actionBtn;
};

}  // namespace parlor
