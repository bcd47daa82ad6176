/*
 * Sets the object's size on one axis to its minimum or preferred layout size; an unconstrained
 * axis keeps the size it has.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::SetLayout(int axis) {
    if (_fit[axis] == FitMode::Unconstrained) return;
    RectTransform& rect = *GetGameObject().EnsureRectTransform();
    float size = _fit[axis] == FitMode::MinSize ? LayoutUtility::MinSize(rect, axis) : LayoutUtility::PreferredSize(rect, axis);
    rect.SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace engine
