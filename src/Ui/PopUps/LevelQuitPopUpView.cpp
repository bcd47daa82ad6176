/*
 * Builds the quit popup's template and writes its three variable texts. The template fills the
 * view's references and ties the buttons to its signals, so it must have run before Configure has
 * anything to write to. The question and the button labels are fixed in the template.
 */
#include "Ui/PopUps/LevelQuitPopUpView.h"

#include "Services/UiManagerService/ScreenAnimator.h"
#include "Services/UiManagerService/UiScreenCommon.h"
#include "Services/UiManagerService/WindowAnimationType.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "Ui/Screens/CustomAnimations/PopScalePopUpAnimation.h"
#include "Utilities/TextPlaceholder.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace parlor {

void LevelQuitPopUpView::RegisterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(TemplateKey, [](engine::GameObject& root) {
        UiScreenCommon& common = UiScreenCommon::AddTo(root);
        auto* view = root.AddComponent<LevelQuitPopUpView>();
        engine::GameObject& panel = PopUpLayout::Panel(root, {900, 900});
        // The panel pops in over a backdrop that fades in with it.
        auto* animation = root.AddComponent<PopScalePopUpAnimation>();
        // The panel's transform is what scales; the image comes from the root, so the backdrop
        // keeps its size.
        animation->SetViews(&panel.GetTransform(), root.GetComponent<engine::Image>(), true, false);
        common.Animator()->SetCustomAnimator(animation);
        common.SetShowAnimation(WindowAnimationType::Custom, 0.3f);
        view->_title = PopUpLayout::Label(panel, "Title", 96, 300);
        view->_title->SetBold(true);
        // No reference is kept to this label, since its text does not change with the level.
        PopUpLayout::Label(panel, "Text", 48, 170)->SetText("Leave now and lose a life and this level's rewards?");
        view->_coinsReward = PopUpLayout::Label(panel, "Coins", 64, 40, 400);
        view->_ribbonsReward = PopUpLayout::Label(panel, "Ribbons", 64, -60, 400);
        const std::string id = ScreenIds::LevelQuitPopUp;
        // The confirming button on the right stays in the level, and the declining one on the left
        // quits.
        view->_actionBtn = PopUpLayout::Button(panel, "Action", id + ".Primary", "Keep playing", {200, -300}, PopUpLayout::Confirm);
        view->_closeBtn = PopUpLayout::Button(panel, "Close", id + ".Secondary", "Quit", {-200, -300}, PopUpLayout::Decline);
        view->AddButtonEvent(view->_closeBtn.Get(), view->OnCloseBtnClicked);
        view->AddButtonEvent(view->_actionBtn.Get(), view->OnActionBtnClicked);
    });
}

// Each reference is tested on its own, so a missing label does not stop the others from being
// filled.
void LevelQuitPopUpView::Configure(const std::string& title, std::int32_t coinsReward, std::int32_t ribbonsReward) {
    if (engine::Text* text = _title.Get()) text->SetText(title);
    if (engine::Text* text = _coinsReward.Get()) text->SetText(std::to_string(coinsReward));
    // A count of 1 reads "x1"; the coins above are written as a bare number.
    if (engine::Text* text = _ribbonsReward.Get()) text->SetText(TextPlaceholder::Fill(RibbonsFormat, ribbonsReward));
}

}  // namespace parlor
