/*
 * Builds the error pop-up's template, a panel with two labels and a button, and fills in the texts
 * for an opening. The template's lambda stores references to the parts it creates, and Configure
 * writes through them.
 */
#include "Ui/PopUps/ErrorPopUpView.h"

#include "Services/UiManagerService/UiScreenCommon.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Text.h"

namespace parlor {

void ErrorPopUpView::RegisterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(TemplateKey, [](engine::GameObject& root) {
        UiScreenCommon::AddTo(root);
        auto* view = root.AddComponent<ErrorPopUpView>();
        engine::GameObject& panel = PopUpLayout::Panel(root, {900, 800});
        view->_title = PopUpLayout::Label(panel, "Title", 88, 250);
        view->_description = PopUpLayout::Label(panel, "Description", 52, 30);
        // The button starts without a caption; Configure supplies it through Init.
        view->_btn = PopUpLayout::Button(panel, "Button", std::string(ScreenIds::ErrorPopUp) + ".Primary", "", {0, -270},
                                         PopUpLayout::Confirm);
        // Ties the button to OnBtnClicked, the signal the presenter connects to, so the presenter
        // needs no access to the button itself.
        view->AddButtonEvent(view->_btn.Get(), view->OnBtnClicked);
    });
}

void ErrorPopUpView::Configure(const std::string& title, const std::string& description, const std::string& btnText) {
    if (engine::Text* text = _title.Get()) text->SetText(title);
    if (engine::Text* text = _description.Get()) text->SetText(description);
    if (UiButton* button = _btn.Get()) button->Init(btnText);
}

}  // namespace parlor
