/*
 * Builds the popup's object tree when its template is instantiated: a panel, two texts and two
 * buttons. Button clicks go out through the view's own signals, so the view knows nothing of what
 * joining or closing does.
 */
#include "Ui/PopUps/JoinFacebookPopUpView.h"

#include "Services/UiManagerService/UiScreenCommon.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Text.h"

namespace parlor {

void JoinFacebookPopUpView::RegisterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(TemplateKey, [](engine::GameObject& root) {
        UiScreenCommon::AddTo(root);
        auto* view = root.AddComponent<JoinFacebookPopUpView>();
        engine::GameObject& panel = PopUpLayout::Panel(root, {900, 800});
        PopUpLayout::Label(panel, "Title", 80, 250)->SetText("Join the club!");
        PopUpLayout::Label(panel, "Description", 46, 40)->SetText("Meet other players on Facebook and hear about new games first.");
        // Both automation ids derive from the screen id, giving for the join button the screen id
        // followed by ".Primary".
        const std::string id = ScreenIds::JoinFacebookPopUp;
        view->_btnJoin = PopUpLayout::Button(panel, "Join", id + ".Primary", "Join", {200, -270}, PopUpLayout::Confirm);
        view->_btnClose = PopUpLayout::Button(panel, "Close", id + ".Secondary", "Not now", {-200, -270}, PopUpLayout::Decline);
        // The handlers are tied to this view's signals, so both buttons must already exist here.
        view->AddButtonEvent(view->_btnJoin.Get(), view->OnJoinBtnClicked);
        view->AddButtonEvent(view->_btnClose.Get(), view->OnBtnClicked);
    });
}

}  // namespace parlor
