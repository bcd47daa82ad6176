/*
 * Forwards a rod count, drawing order and position queries to the platform view on the same
 * object, looking the view up on each call. Without a view the setters do nothing and the measures
 * are 0.
 */
#include "Game/Minigames/ColumnSortExt/Widgets/PlatformWidget.h"

#include <memory>

#include "Game/Minigames/ColumnSort/Views/RodView.h"
#include "engine/core/Transform.h"

namespace parlor::columnsortext {

void PlatformWidget::Setup(int count) {
    auto params = std::make_shared<PlatformWidgetParam>();
    params->Count = count;
    SetParams(std::move(params));
}

void PlatformWidget::OnParamsChanged() {
    if (Params()) ConfigureForItems(Params()->Count);
}

void PlatformWidget::ConfigureForItems(int count) {
    if (columnsort::PlatformView* view = View()) view->ConfigureForItems(count);
}

// Without a view every index yields the platform object's own world position, so rods placed by it
// would coincide.
engine::Vector3 PlatformWidget::GetPositionForItem(int index) const {
    const columnsort::PlatformView* view = View();
    return view ? view->GetPositionForItem(index) : GetGameObject().GetTransform().Position();
}

void PlatformWidget::SetSortingOrder(int order) {
    if (columnsort::PlatformView* view = View()) view->SetSortingOrder(order);
}

float PlatformWidget::SizeX() const { return View() ? View()->SizeX() : 0; }

float PlatformWidget::SpacingOffset() const { return View() ? View()->Spacing() : 0; }

}  // namespace parlor::columnsortext
