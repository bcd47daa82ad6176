/*
 * Builds the shared parts of the framework popups out of plain engine components. AddRoot prepares
 * the popup's own object; the others add parts below an object or adjust the one passed in. Those
 * that create a part return its component, so that the caller can set it up further.
 */
#include "Ui/PopUps/Framework/FrameworkPopupLayout.h"

#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/UiManagerService/ScreenAnimator.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "Ui/Components/UiButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace parlor {

void FrameworkPopupLayout::AddRoot(engine::GameObject& root) {
    root.EnsureRectTransform()->StretchToParent();
    root.AddComponent<engine::Canvas>();
    auto* group = root.AddComponent<engine::CanvasGroup>();
    // The animator works through the canvas group, so the group has to be added first.
    root.AddComponent<ScreenAnimator>()->SetCanvasGroup(group);
}

engine::Image* FrameworkPopupLayout::Backdrop(engine::GameObject& root, const char* name, const char* sprite, engine::Color color) {
    engine::GameObject* object = root.CreateChild(name);
    object->EnsureRectTransform()->StretchToParent();
    // No raycast flag is set here, unlike in Frame: the image relies on its default to take the
    // taps.
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    return image;
}

UiButton* FrameworkPopupLayout::BackdropButton(engine::GameObject& root, const std::string& automationId, engine::Color color) {
    engine::Image* image = Backdrop(root, "Background", "white", color);
    engine::GameObject& object = image->GetGameObject();
    auto* button = object.AddComponent<engine::Button>();
    // The image that fills the popup is also the button's graphic, so a tap on any part of it that
    // nothing above takes presses the button.
    button->SetTargetGraphic(image);
    auto* uiButton = object.AddComponent<UiButton>();
    uiButton->SetButton(button);
    object.AddComponent<AutomatedInteractionId>(automationId);
    return uiButton;
}

void FrameworkPopupLayout::Stretch(engine::GameObject& object) {
    engine::RectTransform* rect = object.EnsureRectTransform();
    // Anchors at the parent's corners with zero offsets make the rect equal to the parent's, so it
    // follows when the parent is resized.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
}

void FrameworkPopupLayout::SetUniformScale(engine::GameObject* object, float scale) {
    if (object) object->GetTransform().SetLocalScale({scale, scale, scale});
}

engine::Image* FrameworkPopupLayout::Frame(engine::GameObject& panel, engine::Vector2 size) {
    engine::Image* frame = PopUpLayout::Picture(panel, "Frame", "panel", {0, 0}, size, {0.97f, 0.95f, 0.9f, 1});
    frame->SetType(engine::ImageMode::Sliced);
    frame->SetRaycastTarget(true);
    return frame;
}

}  // namespace parlor
