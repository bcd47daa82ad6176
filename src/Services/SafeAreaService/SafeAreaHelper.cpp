/*
 * At start, picks the target rect, checks whether a host screen above already covers it, and if
 * not copies the service's offsets to it.
 */
#include "Services/SafeAreaService/SafeAreaHelper.h"

#include "Services/LocatorService/ServiceLocatorExtensions.h"
#include "Services/SafeAreaService/SafeAreaService.h"
#include "Services/UiManagerService/UiScreenCommon.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace parlor {

void SafeAreaHelper::SetTargetRect(engine::RectTransform* target) { _targetRect = target; }

bool SafeAreaHelper::IsNestedInHostSafeArea() const {
    const auto* common = GetGameObject().GetComponentInParent<UiScreenCommon>(true);
    const engine::RectTransform* hostRect = common ? common->Rt() : nullptr;
    if (!hostRect) return false;
    // Begins with this object's own transform, so a host rect on the same object counts as nested;
    // one on a sibling branch does not.
    for (const engine::Transform* t = &GetTransform(); t; t = t->Parent())
        if (t == hostRect) return true;
    return false;
}

void SafeAreaHelper::Start() {
    engine::RectTransform* target = _targetRect.Get();
    if (!target) target = dynamic_cast<engine::RectTransform*>(&GetTransform());
    if (!target) return;
    // Leaving before the lookup means a nested helper never asks for the service.
    if (_ignoreIfNested && IsNestedInHostSafeArea()) return;
    const auto& safeArea = ServiceLocatorExtensions::GetService<SafeAreaService>(*this);
    target->SetOffsetMax(safeArea.OffsetMax());
    target->SetOffsetMin(safeArea.OffsetMin());
}

}  // namespace parlor
