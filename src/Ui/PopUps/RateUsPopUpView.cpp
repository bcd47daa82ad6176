/*
 * Builds the rating popup's template and drives its row of stars. The registered builder lays a
 * hidden filled star over each empty one and stores the references that the other methods work on.
 * Subscribe turns a press on a star into its index on OnStarSelected, and highlighting then only
 * switches the filled children on or off. The methods check each stored reference before using it,
 * so a star or text that is gone is skipped.
 */
#include "Ui/PopUps/RateUsPopUpView.h"

#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/UiManagerService/UiScreenCommon.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace parlor {

namespace {
constexpr engine::Color EmptyStar{0.78f, 0.76f, 0.82f, 1};
constexpr engine::Color FilledStar{1.0f, 0.78f, 0.2f, 1};
}  // namespace

void RateUsPopUpView::RegisterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(TemplateKey, [](engine::GameObject& root) {
        UiScreenCommon::AddTo(root);
        auto* view = root.AddComponent<RateUsPopUpView>();
        engine::GameObject& panel = PopUpLayout::Panel(root, {920, 760});
        PopUpLayout::Label(panel, "Title", 80, 230)->SetText("Enjoying the game?");
        view->_subText = PopUpLayout::Label(panel, "SubText", 52, -190);
        const std::string id = ScreenIds::RateUsPopUp;
        for (int i = 0; i < StarCount; ++i) {
            // The x positions run -320, -160, 0, 160, 320, which centres the row and leaves 10
            // units between stars 150 wide.
            engine::GameObject* star = PopUpLayout::Box(panel, "Star", {-320.0f + 160.0f * i, 20}, {150, 150});
            auto* image = star->AddComponent<engine::Image>();
            image->SetSprite("star");
            image->SetColor(EmptyStar);
            auto* button = star->AddComponent<engine::Button>();
            button->SetTargetGraphic(image);
            auto* uiButton = star->AddComponent<UiButton>();
            uiButton->SetButton(button);
            // Automation ids count from 1 while the emitted index counts from 0, so
            // "RateUsPopUp.Star5" reports index 4.
            star->AddComponent<AutomatedInteractionId>(id + ".Star" + std::to_string(i + 1));
            engine::GameObject* filled = PopUpLayout::Box(*star, "Filled", {0, 0}, {150, 150});
            auto* fill = filled->AddComponent<engine::Image>();
            fill->SetSprite("star");
            fill->SetColor(FilledStar);
            // The filled star covers the button's own image, so it stays out of hit testing and
            // presses reach the image below.
            fill->SetRaycastTarget(false);
            filled->SetActive(false);
            view->_starButtons[i] = uiButton;
            view->_starFilledObjects[i] = filled;
        }
        view->_closeBtn = PopUpLayout::Button(panel, "Close", id + ".Close", "X", {390, 310}, PopUpLayout::Decline, {110, 110});
        view->AddButtonEvent(view->_closeBtn.Get(), view->OnCloseBtnClicked);
    });
}

void RateUsPopUpView::Subscribe() {
    ButtonEventsPopUpView::Subscribe();
    for (int i = 0; i < StarCount; ++i)
        if (UiButton* star = _starButtons[i].Get()) {
            // A second Subscribe without an Unsubscribe between them would otherwise leave two
            // listeners, and one press would emit twice.
            if (_starListeners[i]) star->Unsubscribe(_starListeners[i]);
            _starListeners[i] = star->Subscribe([this, i] { OnStarSelected.Emit(i); });
        }
}

void RateUsPopUpView::Unsubscribe() {
    ButtonEventsPopUpView::Unsubscribe();
    for (int i = 0; i < StarCount; ++i) {
        if (UiButton* star = _starButtons[i].Get(); star && _starListeners[i]) star->Unsubscribe(_starListeners[i]);
        // Cleared even when the star is gone: 0 stands for "no listener" in the checks here and in
        // Subscribe.
        _starListeners[i] = 0;
    }
}

void RateUsPopUpView::ResetSubText() {
    if (engine::Text* text = _subText.Get()) text->SetText(DefaultSubText);
}

// Stars above the index are switched off as well, so a call with 4 followed by one with 1 leaves
// two stars filled.
void RateUsPopUpView::HighlightStars(int upToIndex) {
    for (int i = 0; i < StarCount; ++i)
        if (engine::GameObject* filled = _starFilledObjects[i].Get()) filled->SetActive(i <= upToIndex);
    if (engine::Text* text = _subText.Get()) text->SetText(ThankYouSubText);
}

void RateUsPopUpView::SetStarsInteractable(bool interactable) {
    for (auto& star : _starButtons)
        if (star && star->Button()) star->Button()->SetInteractable(interactable);
}

// Counts the active flags of the filled children, so no separate rating has to be kept in step
// with the picture.
int RateUsPopUpView::FilledStars() const {
    int filled = 0;
    for (const auto& star : _starFilledObjects)
        if (star && star->ActiveSelf()) ++filled;
    return filled;
}

}  // namespace parlor
