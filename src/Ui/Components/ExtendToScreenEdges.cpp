/*
 * Works out, in the parent's local space, how far the root canvas reaches beyond the parent on
 * each side, and writes those distances into the rect's offsets. Start calls the single method
 * here, and the four public flags choose which sides are touched. A side whose flag is off keeps
 * the offset it already had.
 */
#include "Ui/Components/ExtendToScreenEdges.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace parlor {

void ExtendToScreenEdges::ApplyScreenEdgeExtend() {
    auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform());
    auto* parent = rect ? dynamic_cast<engine::RectTransform*>(rect->Parent()) : nullptr;
    // Nothing changes unless both this object and its direct parent have a RectTransform.
    if (!rect || !parent) return;
    auto* canvas = GetGameObject().GetComponentInParent<engine::Canvas>(true);
    auto* canvasRect = canvas ? dynamic_cast<engine::RectTransform*>(&canvas->RootCanvas().GetTransform()) : nullptr;
    if (!canvasRect) return;

    // Lower-left, upper-left, upper-right, lower-right, in the parent's local space.
    std::array<engine::Vector2, 4> canvasCorners = canvasRect->GetWorldCorners();
    std::array<engine::Vector2, 4> parentCorners = parent->GetWorldCorners();
    for (auto& corner : canvasCorners) corner = parent->InverseTransformPoint(corner).XY();
    for (auto& corner : parentCorners) corner = parent->InverseTransformPoint(corner).XY();

    engine::Vector2 offsetMin = rect->OffsetMin();
    engine::Vector2 offsetMax = rect->OffsetMax();
    // With the canvas top at y 1000 and the parent's top at 940, offsetMax.y becomes 60. This
    // reaches the canvas edge when the rect's top anchor lies on the parent's top edge.
    if (Top) offsetMax.y = canvasCorners[1].y - parentCorners[1].y;
    if (Bottom) offsetMin.y = canvasCorners[0].y - parentCorners[0].y;
    if (Right) offsetMax.x = canvasCorners[3].x - parentCorners[3].x;
    if (Left) offsetMin.x = canvasCorners[0].x - parentCorners[0].x;
    rect->SetOffsetMin(offsetMin);
    rect->SetOffsetMax(offsetMax);
}

}  // namespace parlor
