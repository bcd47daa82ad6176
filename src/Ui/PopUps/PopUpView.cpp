/*
 * Builds the message popup's widgets from code and fills in their texts. The registered builder
 * creates the view and its parts on a root object; Configure can then be called for each message
 * to replace the texts.
 */
#include "Ui/PopUps/PopUpView.h"

#include "Services/UiManagerService/UiScreenCommon.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Text.h"

namespace parlor {

void PopUpView::RegisterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(TemplateKey, [](engine::GameObject& root) {
        UiScreenCommon::AddTo(root);
        auto* view = root.AddComponent<PopUpView>();
        engine::GameObject& panel = PopUpLayout::Panel(root, {900, 900});
        // The title's size keeps it on one line, while the description may wrap to two.
        view->_title = PopUpLayout::Label(panel, "Title", 88, 300);
        view->_description = PopUpLayout::Label(panel, "Description", 52, 60);
        const std::string id = ScreenIds::PopUp;
        // Buttons are 380 wide and centred at 200 and -200, leaving a gap of 20 between them.
        // Their texts stay empty until Configure.
        view->_playBtn = PopUpLayout::Button(panel, "Play", id + ".Primary", "", {200, -320}, PopUpLayout::Confirm);
        view->_closeBtn = PopUpLayout::Button(panel, "Close", id + ".Secondary", "", {-200, -320}, PopUpLayout::Decline);
        // The signals are members of the same view as the buttons.
        view->AddButtonEvent(view->_closeBtn.Get(), view->OnCloseBtnClicked);
        view->AddButtonEvent(view->_playBtn.Get(), view->OnPlayBtnClicked);
    });
}

void PopUpView::Configure(const std::string& title, const std::string& description, const std::string& playBtnText,
                          const std::string& closeBtnText) {
    if (engine::Text* text = _title.Get()) text->SetText(title);
    if (engine::Text* text = _description.Get()) text->SetText(description);
    if (UiButton* button = _playBtn.Get()) button->Init(playBtnText);
    if (UiButton* button = _closeBtn.Get()) button->Init(closeBtnText);
}

}  // namespace parlor
