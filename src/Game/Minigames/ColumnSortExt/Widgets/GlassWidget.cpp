/*
 * Passes a rod's size and drawing order to the glass view on the same object, and forwards the
 * switching on and off to it.
 */
#include "Game/Minigames/ColumnSortExt/Widgets/GlassWidget.h"

#include <memory>

namespace parlor::columnsortext {

void GlassWidget::Setup(float rodSizeOy, int sortingOrder) {
    auto params = std::make_shared<GlassWidgetParam>();
    params->RodSizeOy = rodSizeOy;
    params->SortingOrder = sortingOrder;
    SetParams(std::move(params));
}

void GlassWidget::OnParamsChanged() {
    if (!Params()) return;
    if (columnsort::GlassView* view = View()) view->Init(Params()->RodSizeOy, Params()->SortingOrder);
}

// Without a view it returns 0, so a caller that waits for the returned length doesn't wait at all.
float GlassWidget::Enable(bool isActive, bool isAnimated, float delay) {
    columnsort::GlassView* view = View();
    return view ? view->Enable(isActive, isAnimated, delay) : 0;
}

}  // namespace parlor::columnsortext
