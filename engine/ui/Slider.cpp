/*
 * Keeps a number within a range and shows it through the anchors of a fill and a handle. The value
 * and range setters and the pointer handlers all lead to Set, which clamps, rounds, stores,
 * updates the visuals and then notifies. A pointer position first becomes a fraction of the track,
 * then a value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::SetMinValue(float value) {
    _minValue = _wholeNumbers ? std::round(value) : value;
    Set(_value, true);
}

void Slider::SetMaxValue(float value) {
    _maxValue = _wholeNumbers ? std::round(value) : value;
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool value) {
    _wholeNumbers = value;
    Set(_value, true);
}

float Slider::NormalizedValue() const {
    // Equal bounds would divide by zero.
    if (_maxValue == _minValue) return 0;
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) { SetValue(_minValue + (_maxValue - _minValue) * std::clamp(value, 0.0f, 1.0f)); }

void Slider::SetFillRect(RectTransform* fill) {
    _fill = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    _handle = handle;
    UpdateVisuals();
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) SetFromPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data);
}

void Slider::Set(float value, bool notify) {
    // Sorted because std::clamp needs low <= high, and setting the bounds one at a time can leave
    // the minimum above the maximum.
    float low = std::min(_minValue, _maxValue), high = std::max(_minValue, _maxValue);
    float next = std::clamp(value, low, high);
    if (_wholeNumbers) next = std::round(next);
    bool changed = next != _value;
    // Stored and shown before the emit, so listeners read the new value.
    _value = next;
    UpdateVisuals();
    if (changed && notify) _onValueChanged.Emit(next);
}

void Slider::UpdateVisuals() {
    float t = NormalizedValue();
    if (RectTransform* fill = _fill.Get()) {
        fill->SetAnchorMin({0, fill->AnchorMin().y});
        fill->SetAnchorMax({t, fill->AnchorMax().y});
    }
    if (RectTransform* handle = _handle.Get()) {
        handle->SetAnchorMin({t, handle->AnchorMin().y});
        handle->SetAnchorMax({t, handle->AnchorMax().y});
    }
}

void Slider::SetFromPointer(const PointerEventData& data) {
    // The track is the fill's parent (where the fill stretches), else the slider itself.
    RectTransform* track = nullptr;
    if (RectTransform* fill = _fill.Get(); fill && fill->GetGameObject().Parent())
        track = fill->GetGameObject().Parent()->EnsureRectTransform();
    if (!track) track = GetGameObject().EnsureRectTransform();
    Rect rect = track->GetRect();
    if (rect.width <= 0) return;
    float local = track->ScreenToLocal(data.position).x;
    // The fill's anchors are fractions of this same rect, so pointer and fill share one scale.
    // With rect.x -100, width 200 and local 50 the fraction is 0.75; a drag past either end is
    // clamped to it.
    SetNormalizedValue((local - rect.x) / rect.width);
}

}  // namespace engine
