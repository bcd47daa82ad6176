#pragma once

namespace engine {

class GameObject;
class RectTransform;

// Reads an object's layout sizes from its enabled ILayoutElement components (0 without any).
class LayoutUtility {
public:
    static float MinSize(const RectTransform& rect, int axis);
    // Never below the minimum size.
    static float PreferredSize(const RectTransform& rect, int axis);
    static float FlexibleSize(const RectTransform& rect, int axis);
    static bool IgnoresLayout(const GameObject& object);
};

}  // namespace engine
