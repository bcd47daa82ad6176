#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

class RectTransform;

// Places the active children of its object. The canvas update runs it per axis, x then y: first
// every group's CalculateLayoutInput (children before parents), then SetLayout (parents first).
// Its own min/preferred/flexible sizes let groups nest and content-size fitters size it.
class LayoutGroup : public Component, public ILayoutElement {
public:
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    const Padding& GetPadding() const { return _padding; }
    void SetPadding(Padding padding) { _padding = padding; }
    TextAlign ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAlign alignment) { _childAlignment = alignment; }

    virtual void SetLayout(int axis) = 0;

    float MinSize(int axis) const override { return _totalMin[axis]; }
    float PreferredSize(int axis) const override { return _totalPreferred[axis]; }
    float FlexibleSize(int axis) const override { return _totalFlexible[axis]; }

protected:
    LayoutGroup() { _receivesUpdates = false; }
    void Awake() override;

    RectTransform& Rect() const;
    // Active children that take part in the layout, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;
    float PaddingAlong(int axis) const { return axis == 0 ? _padding.left + _padding.right : _padding.top + _padding.bottom; }
    // 0 = left/top, 0.5 = centre, 1 = right/bottom.
    float AlignmentOnAxis(int axis) const;
    // Offset from the left/top edge that aligns content of this size (padding excluded).
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    void SetLayoutInput(float min, float preferred, float flexible, int axis);
    // Anchors the child to the left (x) or top (y) edge at `pos`, with `size` when it is given.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);

private:
    Padding _padding;
    TextAlign _childAlignment = TextAlign::UpperLeft;
    float _totalMin[2] = {0, 0};
    float _totalPreferred[2] = {0, 0};
    float _totalFlexible[2] = {0, 0};
};

}  // namespace engine
