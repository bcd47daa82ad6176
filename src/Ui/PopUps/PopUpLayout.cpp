/*
 * Creates the building blocks of popups in code: Box makes a centred child object, and the other
 * helpers add images, texts, sliders or buttons to such boxes. Each helper returns the part a
 * caller still needs to adjust or keep. Positions are offsets from the parent's centre, so a
 * popup's layout is a set of plain numbers.
 */
#include "Ui/PopUps/PopUpLayout.h"

#include "Services/Automation/AutomatedInteractionId.h"
#include "Ui/Components/UiButton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace parlor {

engine::GameObject* PopUpLayout::Box(engine::GameObject& parent, const char* name, engine::Vector2 position,
                                     engine::Vector2 size) {
    auto* o = parent.CreateChild(name);
    auto* rt = o->EnsureRectTransform();
    // Both anchors sit on the parent's centre, so the size delta below is the box's full size and
    // does not change with the parent's size.
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return o;
}

engine::GameObject& PopUpLayout::Panel(engine::GameObject& root, engine::Vector2 size) {
    // The dimmed backdrop takes every tap, so the board below is not reached.
    root.AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.6f});
    // The panel is a child of the backdrop object, so content placed in the returned panel is
    // measured from the panel's centre.
    engine::GameObject* panelObject = Box(root, "Panel", {0, 0}, size);
    auto* panel = panelObject->AddComponent<engine::Image>();
    panel->SetSprite("panel");
    panel->SetType(engine::ImageMode::Sliced);
    panel->SetColor({0.97f, 0.95f, 0.9f, 1});
    return *panelObject;
}

engine::Image* PopUpLayout::Picture(engine::GameObject& parent, const char* name, const char* sprite, engine::Vector2 position,
                                   engine::Vector2 size, engine::Color color) {
    auto* image = Box(parent, name, position, size)->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    // Keeps a picture laid over a button, such as the coin on the play-on button, from taking the
    // button's taps.
    image->SetRaycastTarget(false);
    return image;
}

PopUpLayout::ProgressBarParts PopUpLayout::ProgressBar(engine::GameObject& parent, const char* name, engine::Vector2 position,
                                                       engine::Vector2 size, engine::Color fill, engine::Color track) {
    engine::GameObject* bar = Box(parent, name, position, size);
    Picture(*bar, "Track", "capsule", {0, 0}, size, track)->SetType(engine::ImageMode::Sliced);
    engine::GameObject* fillObject = Box(*bar, "Fill", {0, 0}, {0, 0});
    engine::RectTransform* fillRect = fillObject->EnsureRectTransform();
    // Replaces the centre anchors from Box with the bar's corners; with the zero size delta the
    // fill starts out exactly as large as the bar.
    fillRect->SetAnchors({0, 0}, {1, 1});
    auto* fillImage = fillObject->AddComponent<engine::Image>();
    fillImage->SetSprite("capsule");
    fillImage->SetType(engine::ImageMode::Sliced);
    fillImage->SetColor(fill);
    fillImage->SetRaycastTarget(false);
    auto* slider = bar->AddComponent<engine::Slider>();
    slider->SetFillRect(fillRect);
    // The bar only displays progress, so the player must not be able to drag it.
    slider->SetInteractable(false);
    return {slider, fillRect};
}

engine::Text* PopUpLayout::Label(engine::GameObject& parent, const char* name, float fontSize, float y, float width) {
    auto* t = Box(parent, name, {0, y}, {width, LabelHeight})->AddComponent<engine::Text>();
    t->SetFontSize(fontSize);
    // A longer text than the layout was made for (a name, a translation) is drawn smaller.
    t->SetMinFontSize(fontSize * MinFontScale);
    // Wraps only when two lines at full size fit the fixed height of 140: size 52 needs 104 and
    // wraps, size 88 needs 176 and stays on one line, shrinking to 52.8 at the least.
    t->SetWrap(LabelHeight >= 2 * fontSize);
    t->SetAlignment(engine::TextAlign::MiddleCenter);
    t->SetColor({0.25f, 0.2f, 0.35f, 1});
    t->SetRaycastTarget(false);
    return t;
}

UiButton* PopUpLayout::Button(engine::GameObject& parent, const char* name, const std::string& automationId,
                              const std::string& text, engine::Vector2 position, engine::Color color,
                              engine::Vector2 size) {
    engine::GameObject* object = Box(parent, name, position, size);
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite("rounded_rect");
    image->SetType(engine::ImageMode::Sliced);
    image->SetColor(color);
    auto* button = object->AddComponent<engine::Button>();
    // The label is inset by 10 on each side, so the default 380 by 150 button leaves 360 by 130
    // for text. Two lines of 56 need 112 and therefore wrap there; a button lower than 132 keeps
    // one line.
    auto* label = Box(*object, "Label", {0, 0}, {size.x - 20, size.y - 20})->AddComponent<engine::Text>();
    label->SetFontSize(56);
    label->SetMinFontSize(56 * MinFontScale);
    label->SetWrap(size.y - 20 >= 2 * 56);
    label->SetAlignment(engine::TextAlign::MiddleCenter);
    label->SetRaycastTarget(false);
    auto* uiButton = object->AddComponent<UiButton>();
    uiButton->SetButton(button);
    uiButton->SetText(label);
    // Runs after the button and label are handed over, since both belong to what it sets up.
    // Callers may pass an empty text and call Init again later, as PopUpView does.
    uiButton->Init(text);
    object->AddComponent<AutomatedInteractionId>(automationId);
    return uiButton;
}

}  // namespace parlor
