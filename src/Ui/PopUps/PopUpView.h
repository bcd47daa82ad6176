/*
 * Declares a message popup that receives its texts through Configure and reports presses through
 * two signals. It holds no commands itself; PopUpPresenter supplies what a press does.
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

// The generic message popup: a title, a description and two buttons, play ("PopUp.Primary") and
// close ("PopUp.Secondary").
class PopUpView : public ButtonEventsPopUpView {
public:
    static constexpr const char* TemplateKey = "Screens/PopUp";
    static void RegisterTemplate(engine::TemplateRegistry& templates);

    std::string ScreenId() const override { return ScreenIds::PopUp; }
    // All four texts are replaced on each call, with the play button's before the close button's.
    void Configure(const std::string& title, const std::string& description, const std::string& playBtnText,
                   const std::string& closeBtnText);

    UiButton* PlayButton() const { return _playBtn.Get(); }
    UiButton* CloseButton() const { return _closeBtn.Get(); }
    engine::Text* TitleText() const { return _title.Get(); }
    engine::Text* DescriptionText() const { return _description.Get(); }

    engine::Signal<> OnCloseBtnClicked;
    engine::Signal<> OnPlayBtnClicked;

private:
    // Filled in by the template builder; Configure tests each one for null and skips a widget that
    // is not there.
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _description;
    engine::Ref<UiButton> _playBtn;
    engine::Ref<UiButton> _closeBtn;
};

}  // namespace parlor
