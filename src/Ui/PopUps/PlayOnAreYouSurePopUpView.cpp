/*
 * Builds the confirmation popup and forwards its two buttons as signals, leaving every decision to
 * whoever connects to them. The price goes in through Configure and the heart is switched
 * separately, so the two can be set in either order.
 */
#include "Ui/PopUps/PlayOnAreYouSurePopUpView.h"

#include "Services/UiManagerService/UiScreenCommon.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace parlor {

void PlayOnAreYouSurePopUpView::RegisterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(TemplateKey, [](engine::GameObject& root) {
        UiScreenCommon::AddTo(root);
        auto* view = root.AddComponent<PlayOnAreYouSurePopUpView>();
        engine::GameObject& panel = PopUpLayout::Panel(root, {900, 1000});
        PopUpLayout::Label(panel, "Title", 88, 360, 820)->SetText("Are you sure?");
        PopUpLayout::Label(panel, "Text", 48, 230, 820)->SetText("You will lose a life and your progress.");
        // The GameObject is kept instead of the image, because SetBrokenHeartVisible switches the
        // whole object on and off.
        view->_brokenHeart = &PopUpLayout::Picture(panel, "BrokenHeart", "heart", {0, 40}, {200, 200}, PopUpLayout::BrokenHeart)->GetGameObject();
        const std::string id = ScreenIds::PlayOnAreYouSurePopUp;
        // The label is empty because the price view builds its own content on this button on the
        // next line. Build therefore has to come before Configure sets a value.
        view->_actionBtn = PopUpLayout::Button(panel, "PlayOn", id + ".Primary", "", {0, -200}, PopUpLayout::Confirm, {460, 160});
        view->_price.Build(*view->_actionBtn.Get());
        view->_closeBtn = PopUpLayout::Button(panel, "GiveUp", id + ".Secondary", "Give up", {0, -380}, PopUpLayout::Decline);
        view->AddButtonEvent(view->_closeBtn.Get(), view->OnCloseBtnClicked);
        view->AddButtonEvent(view->_actionBtn.Get(), view->OnPlayOnBtnClicked);
    });
}

void PlayOnAreYouSurePopUpView::SetBrokenHeartVisible(bool visible) {
    if (engine::GameObject* heart = _brokenHeart.Get()) heart->SetActive(visible);
}

}  // namespace parlor
