/*
 * Passes progress and maximum through to the engine slider; while no slider is set, reads give 0
 * and writes do nothing.
 */
#include "Ui/Components/SliderWidget.h"

#include "engine/ui/Slider.h"

namespace parlor {

float SliderWidget::Progress() const { return _slider ? _slider->Value() : 0.0f; }

void SliderWidget::SetProgress(float value) {
    if (_slider) _slider->SetValue(value);
}

float SliderWidget::MaxValue() const { return _slider ? _slider->MaxValue() : 0.0f; }

void SliderWidget::SetMaxValue(float value) {
    if (_slider) _slider->SetMaxValue(value);
}

void SliderWidget::SetSlider(engine::Slider* slider) { _slider = slider; }

}  // namespace parlor
