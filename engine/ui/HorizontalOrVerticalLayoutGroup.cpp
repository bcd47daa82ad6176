/*
 * Sizes and places the children of a row or column, one axis at a time. CalculateLayoutInput folds
 * the children's sizes into totals for the group, and SetLayout divides the real size using those
 * totals, so for a given axis the first must run before the second. Both treat the axis the
 * children follow differently from the one across it, and both take child sizes from
 * GetChildSizes.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis) const {
    ChildSizes s;
    if (_controlSize[axis]) {
        s = {LayoutUtility::MinSize(child, axis), LayoutUtility::PreferredSize(child, axis), LayoutUtility::FlexibleSize(child, axis)};
    } else {
        float size = axis == 0 ? child.SizeDelta().x : child.SizeDelta().y;
        s = {size, size, 0};
    }
    // This also holds for children whose size is not controlled: they keep their size but get a
    // larger slot to be aligned in.
    if (_forceExpand[axis]) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
    float padding = PaddingAlong(axis);
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    // True for the axis across the children: y in a row, x in a column. Sizes there take the
    // largest child instead of the sum.
    bool alongOtherAxis = _vertical != (axis == 1);
    auto children = LayoutChildren();
    for (RectTransform* child : children) {
        ChildSizes s = GetChildSizes(*child, axis);
        if (alongOtherAxis) {
            totalMin = std::max(s.min + padding, totalMin);
            totalPreferred = std::max(s.preferred + padding, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + _spacing;
            totalPreferred += s.preferred + _spacing;
            totalFlexible += s.flexible;
        }
    }
    // The loop added one spacing per child, but n children have n - 1 gaps. Padding 10 and three
    // children of 20 with spacing 5 give 10 + 75 - 5 = 80.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    SetLayoutInput(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    float size = axis == 0 ? Rect().Size().x : Rect().Size().y;
    bool alongOtherAxis = _vertical != (axis == 1);
    float alignment = AlignmentOnAxis(axis);
    auto children = LayoutChildren();
    if (alongOtherAxis) {
        float inner = size - PaddingAlong(axis);
        for (RectTransform* child : children) {
            ChildSizes s = GetChildSizes(*child, axis);
            // With inner 80, min 20 and preferred 50, a child gets 50, or the full 80 if it is
            // flexible. With inner 10 it still gets 20 and overflows.
            float required = std::clamp(inner, s.min, s.flexible > 0 ? std::max(s.min, size) : s.preferred);
            float start = StartOffset(axis, required);
            if (_controlSize[axis]) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                float own = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
                SetChildAlongAxis(*child, axis, start + (required - own) * alignment);
            }
        }
        return;
    }
    float pos = axis == 0 ? GetPadding().left : GetPadding().top;
    float flexibleMultiplier = 0;
    float surplus = size - PreferredSize(axis);
    // Space beyond the preferred total either shifts the whole block by the alignment or is shared
    // by weight: a surplus of 60 over weights 1 and 2 adds 20 and 40.
    if (surplus > 0) {
        if (FlexibleSize(axis) == 0)
            pos = StartOffset(axis, PreferredSize(axis) - PaddingAlong(axis));
        else if (FlexibleSize(axis) > 0)
            flexibleMultiplier = surplus / FlexibleSize(axis);
    }
    float minMaxLerp = 0;
    // Equal totals would divide by zero. Otherwise, min 100, preferred 200 and size 150 give 0.5,
    // putting each child halfway between its own min and preferred.
    if (MinSize(axis) != PreferredSize(axis))
        minMaxLerp = std::clamp((size - MinSize(axis)) / (PreferredSize(axis) - MinSize(axis)), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        ChildSizes s = GetChildSizes(*child, axis);
        float childSize = Lerp(s.min, s.preferred, minMaxLerp) + s.flexible * flexibleMultiplier;
        if (_controlSize[axis]) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            float own = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
            // The child keeps its size and moves within its slot: slot 60, own 40 and alignment
            // 0.5 shift it by 10.
            SetChildAlongAxis(*child, axis, pos + (childSize - own) * alignment);
        }
        pos += childSize + _spacing;
    }
}

}  // namespace engine
