/*
 * Registers the builder for the confirmation popup: a panel with a title, a warning and two
 * buttons side by side. The builder also ties each button to a signal of the view, which a
 * presenter can connect to.
 */
#include "Ui/PopUps/AreYouSurePopUpView.h"

#include "Services/UiManagerService/UiScreenCommon.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Text.h"

namespace parlor {

void AreYouSurePopUpView::RegisterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(TemplateKey, [](engine::GameObject& root) {
        UiScreenCommon::AddTo(root);
        auto* view = root.AddComponent<AreYouSurePopUpView>();
        engine::GameObject& panel = PopUpLayout::Panel(root, {900, 800});
        PopUpLayout::Label(panel, "Title", 88, 250)->SetText("Are you sure?");
        PopUpLayout::Label(panel, "Description", 52, 40)->SetText("You will lose a life and your progress.");
        // The screen id prefixes both button ids, so they stay in step with ScreenId().
        const std::string id = ScreenIds::AreYouSurePopUp;
        view->_actionBtn = PopUpLayout::Button(panel, "Action", id + ".Primary", "Quit", {-200, -270}, PopUpLayout::Decline);
        view->_closeBtn = PopUpLayout::Button(panel, "Close", id + ".Secondary", "Keep playing", {200, -270},
                                              PopUpLayout::Confirm);
        // Only the signal's address is kept, which holds because signal and binding belong to the
        // same view.
        view->AddButtonEvent(view->_actionBtn.Get(), view->OnActionBtnClicked);
        view->AddButtonEvent(view->_closeBtn.Get(), view->OnCloseBtnClicked);
    });
}

}  // namespace parlor
