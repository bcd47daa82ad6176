#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

// Overrides the sizes a layout group reads for this object; a negative value leaves the others'
// opinion. ignoreLayout takes the object out of its parent's layout group.
class LayoutElement : public Component, public ILayoutElement {
public:
    LayoutElement() { _receivesUpdates = false; }

    void SetMinSize(float width, float height) { _min[0] = width; _min[1] = height; }
    void SetPreferredSize(float width, float height) { _preferred[0] = width; _preferred[1] = height; }
    void SetFlexibleSize(float width, float height) { _flexible[0] = width; _flexible[1] = height; }
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool value) { _ignoreLayout = value; }

    float MinSize(int axis) const override { return _min[axis]; }
    float PreferredSize(int axis) const override { return _preferred[axis]; }
    float FlexibleSize(int axis) const override { return _flexible[axis]; }
    int LayoutPriority() const override { return 1; }

private:
    float _min[2] = {-1, -1};
    float _preferred[2] = {-1, -1};
    float _flexible[2] = {-1, -1};
    bool _ignoreLayout = false;
};

}  // namespace engine
