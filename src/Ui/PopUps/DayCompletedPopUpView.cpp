/*
 * Builds the day-completed pop-up's template and fills an instance with one day. The template's
 * lambda creates the label and button, nests a daily panel made from its own template and keeps
 * references to them on the view. Configure later writes through those references, skipping any
 * that yield null.
 */
#include "Ui/PopUps/DayCompletedPopUpView.h"

#include "Services/UiManagerService/UiScreenCommon.h"
#include "Ui/Components/SceneViews/DailyView.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "Utilities/TextPlaceholder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace parlor {

void DayCompletedPopUpView::RegisterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(TemplateKey, [](engine::GameObject& root) {
        UiScreenCommon::AddTo(root);
        auto* view = root.AddComponent<DayCompletedPopUpView>();
        engine::GameObject& panel = PopUpLayout::Panel(root, {900, 800});
        view->_description = PopUpLayout::Label(panel, "Description", 80, 270);
        view->_description->SetBold(true);
        // The nested panel comes from the DailyView template, so that one has to be registered
        // before this lambda runs.
        engine::GameObject* daily = root.GetEngine().Templates().Instantiate(DailyView::TemplateKey, &panel);
        if (auto* rect = daily->GetComponent<engine::RectTransform>()) {
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect->SetAnchoredPosition({0, 20});
        }
        view->_dailyView = daily->GetComponent<DailyView>();
        view->_btn = PopUpLayout::Button(panel, "Button", std::string(ScreenIds::DayCompletedPopUp) + ".Primary", "Continue", {0, -270},
                                         PopUpLayout::Confirm);
        view->AddButtonEvent(view->_btn.Get(), view->OnBtnClicked);
    });
}

void DayCompletedPopUpView::Configure(int day) {
    // The text counts from 1 and the panel from 0: for day 0 the label reads "Day 1 Complete!"
    // while the daily panel gets 0.
    if (engine::Text* text = _description.Get()) text->SetText(TextPlaceholder::Fill(DescriptionFormat, day + 1));
    if (DailyView* daily = _dailyView.Get()) daily->SetDay(day);
}

}  // namespace parlor
