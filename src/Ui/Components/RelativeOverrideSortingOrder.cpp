/*
 * Offsets a nested canvas's sorting order by that of the popup around it, once when the widget is
 * initialised.
 */
#include "Ui/Components/RelativeOverrideSortingOrder.h"

#include <memory>

#include "Framework/Vantor/Views/IVTPopup.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace parlor {

void RelativeOverrideSortingOrder::Setup() { SetParams(std::make_shared<VoidType>()); }

void RelativeOverrideSortingOrder::Init(ContextBase& /*context*/) {
    auto* canvas = GetGameObject().GetComponent<engine::Canvas>();
    // Without override sorting the canvas's order is left untouched.
    if (!canvas || !canvas->OverrideSorting()) return;
    // An order of 2 inside a popup at 100 becomes 102.
    if (auto* popup = GetGameObject().GetComponentInParent<IVTPopup>(true))
        canvas->SetSortingOrder(canvas->SortingOrder() + popup->SortingOrder());
}

}  // namespace parlor
