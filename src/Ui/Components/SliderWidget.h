#pragma once

#include "Framework/Vantor/Views/VTWidget.h"
#include "Vantor/VoidType.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
}

namespace parlor {

// A slider as a widget: its value is the progress.
class SliderWidget : public VTWidget<VoidType> {
public:
    // Set by the object template.
    void SetSlider(engine::Slider* slider);
    engine::Slider* Slider() const { return _slider.Get(); }

    float Progress() const;
    void SetProgress(float value);
    float MaxValue() const;
    void SetMaxValue(float value);

protected:
    void Init(ContextBase&) override {}
    void OnParamsChanged() override {}

private:
    engine::Ref<engine::Slider> _slider;
};

}  // namespace parlor
