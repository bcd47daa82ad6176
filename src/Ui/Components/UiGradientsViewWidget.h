#pragma once

#include "Framework/Vantor/Views/VTWidget.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace parlor {

class SafeAreaService;

struct UiGradientsViewWidgetParam {
    bool IsBundledLevel = false;
};

// The top and bottom gradients of the in-level HUD, each as high as its part of the HUD plus the
// device's safe-area inset on its edge. The HUD keeps the board clear of TopHeight and
// BottomHeight.
class UiGradientsViewWidget : public VTWidget<UiGradientsViewWidgetParam> {
public:
    using Param = UiGradientsViewWidgetParam;

    // Set by the object template.
    void SetGradients(engine::RectTransform* top, engine::RectTransform* bottom);
    void SetOffsets(float normalTopOy, float tutorialTopOy, float normalBottomOy, float gradientHeight);

    void Setup(bool isBundledLevel);
    // Canvas units; std::logic_error before the first layout.
    float TopHeight() const;
    float BottomHeight() const;

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override { UpdateLayout(); }

private:
    void UpdateLayout();

    float _normalTopOy = 134;
    float _tutorialTopOy = 250;
    float _normalBottomOy = 220;
    float _gradientHeight = 60;
    engine::Ref<engine::RectTransform> _top;
    engine::Ref<engine::RectTransform> _bottom;
    SafeAreaService* _safeAreaService = nullptr;
    bool _isLayoutCalculated = false;
    float _topHeight = 0;
    float _bottomHeight = 0;
};

}  // namespace parlor
