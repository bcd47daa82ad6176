/*
 * Works out the heights of the two HUD gradients and stretches their rectangles to match. Init has
 * to come first, because it resolves the safe-area service; Setup then passes the kind of level on
 * as parameters, whose change leads to UpdateLayout. Both height getters throw until that layout
 * has run.
 */
#include "Ui/Components/UiGradientsViewWidget.h"

#include <cmath>
#include <memory>
#include <stdexcept>

#include "Contexts/ContextBase.h"
#include "Services/SafeAreaService/SafeAreaService.h"
#include "engine/ui/RectTransform.h"

namespace parlor {

void UiGradientsViewWidget::SetGradients(engine::RectTransform* top, engine::RectTransform* bottom) {
    _top = top;
    _bottom = bottom;
}

void UiGradientsViewWidget::SetOffsets(float normalTopOy, float tutorialTopOy, float normalBottomOy, float gradientHeight) {
    _normalTopOy = normalTopOy;
    _tutorialTopOy = tutorialTopOy;
    _normalBottomOy = normalBottomOy;
    _gradientHeight = gradientHeight;
}

void UiGradientsViewWidget::Init(ContextBase& context) { _safeAreaService = &context.GetService<SafeAreaService>(); }

void UiGradientsViewWidget::Setup(bool isBundledLevel) { SetParams(std::make_shared<Param>(Param{isBundledLevel})); }

float UiGradientsViewWidget::TopHeight() const {
    if (!_isLayoutCalculated) throw std::logic_error("UiGradientsViewWidget.TopHeight accessed before UpdateLayout was called");
    return _topHeight;
}

float UiGradientsViewWidget::BottomHeight() const {
    if (!_isLayoutCalculated) throw std::logic_error("UiGradientsViewWidget.BottomHeight accessed before UpdateLayout was called");
    return _bottomHeight;
}

void UiGradientsViewWidget::UpdateLayout() {
    if (!_safeAreaService) throw std::logic_error("UiGradientsViewWidget is set up before its Init resolved the safe area");
    bool bundled = Params() && Params()->IsBundledLevel;
    float topOffset = bundled ? _tutorialTopOy : _normalTopOy;
    // With the default offsets the top is 134 + 60 = 194, or 250 + 60 = 310 for a bundled level,
    // and the bottom is 60 + 220 = 280. These stored heights leave out the safe-area inset.
    _topHeight = topOffset + _gradientHeight;
    _bottomHeight = _gradientHeight + _normalBottomOy;
    _isLayoutCalculated = true;
    // The inset counts by its size, whatever its sign: an OffsetMax y of -44 makes the normal top
    // gradient 44 + 194 = 238 high. The width stays as it was.
    if (engine::RectTransform* top = _top.Get())
        top->SetSizeDelta({top->SizeDelta().x, std::abs(_safeAreaService->OffsetMax().y) + _topHeight});
    if (engine::RectTransform* bottom = _bottom.Get())
        bottom->SetSizeDelta({bottom->SizeDelta().x, std::abs(_safeAreaService->OffsetMin().y) + _bottomHeight});
}

}  // namespace parlor
