#pragma once

namespace engine {

// A component with an opinion on its object's size inside a layout group. Negative values mean no
// opinion; of several opinions the highest priority wins, and equal priorities take the largest.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Runs before the size queries of an axis (0 = x, 1 = y), after the children's.
    virtual void CalculateLayoutInput(int /*axis*/) {}
    virtual float MinSize(int axis) const = 0;
    virtual float PreferredSize(int axis) const = 0;
    virtual float FlexibleSize(int axis) const = 0;
    virtual int LayoutPriority() const { return 0; }
};

}  // namespace engine
