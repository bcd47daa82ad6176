/*
 * Tracks press and hover from pointer events and tints a graphic to match. The handlers and
 * setters update their fields and call ApplyTint, which works the state out anew through
 * CurrentState. LateUpdate catches changes that no event reports, such as a canvas group being
 * switched off.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {
Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

void Selectable::SetInteractable(bool value) {
    _interactable = value;
    if (!value) _pressed = false;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    if (!_interactable) return false;
    // Walks from this object up to the root. A group that ignores its parents ends the walk only
    // after the other groups on the same object have been asked.
    for (const GameObject* o = &GetGameObject(); o; o = o->Parent()) {
        bool stop = false;
        for (CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->IsActiveAndEnabled()) continue;
            if (!group->Interactable()) return false;
            stop = stop || group->IgnoreParentGroups();
        }
        if (stop) break;
    }
    return true;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _targetGraphic = graphic;
    // Without this, a new graphic whose colour equals the last one written would be taken as
    // already tinted and get the old graphic's base colour.
    _written.reset();
    ApplyTint();
}

void Selectable::SetColors(const ColorBlock& colors) {
    _colors = colors;
    ApplyTint();
}

Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (_pressed) return State::Pressed;
    if (_hovered) return State::Highlighted;
    return State::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    _pressed = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    _pressed = false;
    ApplyTint();
}

void Selectable::OnPointerEnter(PointerEventData& data) {
    // A finger on a touch screen hovers nothing; only the mouse highlights.
    _hovered = data.pointerId == Input::MousePointer;
    ApplyTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _hovered = false;
    ApplyTint();
}

void Selectable::OnDisable() {
    _pressed = false;
    _hovered = false;
    ApplyTint();
}

void Selectable::LateUpdate(float) {
    if (CurrentState() != _appliedState) ApplyTint();
}

void Selectable::ApplyTint() {
    _appliedState = IsActiveAndEnabled() ? CurrentState() : State::Normal;
    Graphic* graphic = _targetGraphic.Get();
    if (!graphic) return;
    Color current = graphic->GetColor();
    // The tint multiplies the untinted base, not the current colour; otherwise two updates while
    // pressed would give 0.78 * 0.78, about 0.61. The check needs the graphic to return exactly
    // the colour it was given.
    if (!_written || current != *_written) _baseColor = current;  // somebody else set a colour
    Color tint = _colors.normal;
    switch (_appliedState) {
        case State::Normal: tint = _colors.normal; break;
        case State::Highlighted: tint = _colors.highlighted; break;
        case State::Pressed: tint = _colors.pressed; break;
        case State::Disabled: tint = _colors.disabled; break;
    }
    Color color = Multiply(_baseColor, tint);
    graphic->SetColor(color);
    _written = color;
}

}  // namespace engine
