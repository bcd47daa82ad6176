/*
 * Gives layout groups their common steps: choosing the children that take part, storing totals per
 * axis, and turning alignment and padding into offsets from the left or top edge.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::Awake() { GetGameObject().EnsureRectTransform(); }

RectTransform& LayoutGroup::Rect() const { return *GetGameObject().EnsureRectTransform(); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    GameObject& self = GetGameObject();
    for (size_t i = 0; i < self.ChildCount(); ++i) {
        GameObject* child = self.Child(i);
        if (!child->ActiveInHierarchy() || child->IsDestroyRequested() || LayoutUtility::IgnoresLayout(*child)) continue;
        children.push_back(child->EnsureRectTransform());
    }
    return children;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    int a = static_cast<int>(_childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + PaddingAlong(axis);
    float available = axis == 0 ? Rect().Size().x : Rect().Size().y;
    // With 200 available, padding 10 on each side and 100 required, the surplus is 80, so centred
    // content starts at 10 + 40 = 50. When content is too large the surplus is negative, and
    // centring makes it overhang both ends equally.
    float surplus = available - required;
    return (axis == 0 ? _padding.left : _padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInput(float min, float preferred, float flexible, int axis) {
    _totalMin[axis] = min;
    _totalPreferred[axis] = preferred;
    _totalFlexible[axis] = flexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    float size = axis == 0 ? child.SizeDelta().x : child.SizeDelta().y;
    SetChildAlongAxis(child, axis, pos, size);
}

}  // namespace engine
