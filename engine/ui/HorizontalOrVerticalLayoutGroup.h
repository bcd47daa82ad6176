#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays children out in a row or a column with spacing. With "control child size" the group sets
// the children's sizes from their layout sizes (min, growing to preferred, then sharing what is
// left by flexible weight); "force expand" gives each child a flexible weight of at least 1.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    void SetChildControlSize(bool width, bool height) { _controlSize[0] = width; _controlSize[1] = height; }
    void SetChildForceExpand(bool width, bool height) { _forceExpand[0] = width; _forceExpand[1] = height; }
    bool ChildControlSize(int axis) const { return _controlSize[axis]; }
    bool ChildForceExpand(int axis) const { return _forceExpand[axis]; }

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes GetChildSizes(const RectTransform& child, int axis) const;

    bool _vertical;
    float _spacing = 0;
    bool _controlSize[2] = {true, true};
    bool _forceExpand[2] = {true, true};
};

}  // namespace engine
