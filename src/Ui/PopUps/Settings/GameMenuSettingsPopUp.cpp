/*
 * Registers a template that, when run, puts the view on the root object and builds its panel. The
 * base lays out the shared controls first, and the two level buttons are then added to the panel
 * it returns and tied to the view's signals.
 */
#include "Ui/PopUps/Settings/GameMenuSettingsPopUp.h"

#include "Ui/PopUps/PopUpLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"

namespace parlor {

void GameMenuSettingsPopUp::RegisterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(TemplateKey, [](engine::GameObject& root) {
        auto* view = root.AddComponent<GameMenuSettingsPopUp>();
        const std::string id = ScreenIds::GameMenuSettingsPopUp;
        // At height 1400 the switch rows land at y 440, 300 and 160, so the buttons at -130 and
        // -285 fit above the version line at -430.
        engine::GameObject& panel = view->BuildBase(root, id, {920, 1400}, -430, -580);
        view->_resumeBtn = PopUpLayout::Button(panel, "Resume", id + ".Resume", "Resume", {0, -130}, PopUpLayout::Confirm, {640, 130});
        view->_giveUpBtn = PopUpLayout::Button(panel, "GiveUp", id + ".GiveUp", "Give up", {0, -285}, PopUpLayout::Decline, {640, 130});
        view->AddButtonEvent(view->_resumeBtn.Get(), view->OnResumeBtnClicked);
        view->AddButtonEvent(view->_giveUpBtn.Get(), view->OnGiveUpBtnClicked);
    });
}

}  // namespace parlor
