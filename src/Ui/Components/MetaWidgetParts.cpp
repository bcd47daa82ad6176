/*
 * Builds the small UI pieces, from bare boxes to capsule buttons, that the widget templates are
 * assembled from. Box makes a named child centred in its parent; Picture and Label put an image or
 * a text on such a box, and Panel makes a Picture sliced. Sized and CapsuleButton work instead on
 * an object the caller already has. The returned pointers are to components living on those
 * objects.
 */
#include "Ui/Components/MetaWidgetParts.h"

#include "Services/Automation/AutomatedInteractionId.h"
#include "Ui/Components/UiButton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace parlor {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

GameObject* MetaWidgetParts::Box(GameObject& parent, const char* name, Vector2 position, Vector2 size) {
    GameObject* o = parent.CreateChild(name);
    engine::RectTransform* rt = o->EnsureRectTransform();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return o;
}

// Leaves the anchored position alone, unlike Box, so whoever places the root decides where it
// goes.
engine::RectTransform& MetaWidgetParts::Sized(GameObject& root, Vector2 size) {
    engine::RectTransform* rt = root.EnsureRectTransform();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetSizeDelta(size);
    return *rt;
}

engine::Image* MetaWidgetParts::Picture(GameObject& parent, const char* name, const char* sprite, Vector2 position, Vector2 size, Color color) {
    auto* image = Box(parent, name, position, size)->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    // An icon lying over a button would otherwise take the tap meant for the button's own image.
    image->SetRaycastTarget(false);
    return image;
}

engine::Image* MetaWidgetParts::Panel(GameObject& parent, const char* name, const char* sprite, Vector2 position, Vector2 size, Color color) {
    engine::Image* image = Picture(parent, name, sprite, position, size, color);
    image->SetType(engine::ImageMode::Sliced);
    return image;
}

engine::Text* MetaWidgetParts::Label(GameObject& parent, const char* name, const char* text, float fontSize, Vector2 position,
                                     Vector2 size, Color color, engine::TextAlign align) {
    auto* label = Box(parent, name, position, size)->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    // Names and amounts vary: a long one is drawn smaller rather than spilling, on one line
    // where the box holds one.
    label->SetMinFontSize(fontSize * 0.6f);
    // Wrapping needs height for two lines: a 44 text wraps in a box 100 high (88 fits) but stays
    // on one line in a box 70 high.
    label->SetWrap(size.y >= 2 * fontSize);
    label->SetAlignment(align);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    return label;
}

// Sets neither size nor position, so `object` needs its rect beforehand, as one made by Box has.
UiButton* MetaWidgetParts::CapsuleButton(GameObject& object, Color color, const char* automationId) {
    auto* image = object.AddComponent<engine::Image>();
    image->SetSprite("capsule");
    image->SetType(engine::ImageMode::Sliced);
    image->SetColor(color);
    auto* button = object.AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    auto* uiButton = object.AddComponent<UiButton>();
    uiButton->SetButton(button);
    object.AddComponent<AutomatedInteractionId>(automationId);
    return uiButton;
}

}  // namespace parlor
