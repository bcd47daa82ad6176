#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

// A value between a minimum and a maximum, set from left to right by pressing or dragging along
// the slider. The fill rectangle is stretched to the value and the handle placed at it (both by
// their anchors, inside their parents). OnValueChanged is raised only when the value changes.
class Slider : public Selectable, public IDragHandler {
public:
    float Value() const { return _value; }
    // Clamped to [MinValue, MaxValue] and rounded when WholeNumbers is set.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    // Each keeps the value inside the new range (with the change event when it moves).
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool value);
    // 0 at MinValue, 1 at MaxValue.
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    Signal<float>& OnValueChanged() { return _onValueChanged; }

    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

protected:
    void Awake() override { UpdateVisuals(); }

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& data);

    float _minValue = 0;
    float _maxValue = 1;
    float _value = 0;
    bool _wholeNumbers = false;
    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
    Signal<float> _onValueChanged;
};

}  // namespace engine
