/*
 * Declares the error pop-up's view: its template key, the calls that build and fill it, and the
 * signal raised for its button.
 */
#pragma once

#include <string>

#include "Ui/PopUps/ButtonEventsPopUpView.h"
#include "Ui/Screens/ScreenIds.h"

namespace engine {
class TemplateRegistry;
class Text;
}  // namespace engine

namespace parlor {

// A title, a description and one button ("ErrorPopUp.Primary").
class ErrorPopUpView : public ButtonEventsPopUpView {
public:
    static constexpr const char* TemplateKey = "Screens/ErrorPopUp";
    static void RegisterTemplate(engine::TemplateRegistry& templates);

    std::string ScreenId() const override { return ScreenIds::ErrorPopUp; }
    void Configure(const std::string& title, const std::string& description, const std::string& btnText);

    // These getters can return null, for instance before the template's lambda has filled the
    // references; Configure checks for that too.
    engine::Text* TitleText() const { return _title.Get(); }
    engine::Text* DescriptionText() const { return _description.Get(); }
    UiButton* Button() const { return _btn.Get(); }

    engine::Signal<> OnBtnClicked;

private:
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _description;
    engine::Ref<UiButton> _btn;
};

}  // namespace parlor
