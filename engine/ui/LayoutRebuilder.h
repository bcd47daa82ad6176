#pragma once

namespace engine {

class GameObject;

// Runs the layout groups and content-size fitters of a subtree: for x and then y, every layout
// element computes its sizes (children first), then fitters and groups set rectangles (parents first).
class LayoutRebuilder {
public:
    static void Rebuild(GameObject& root);
};

}  // namespace engine
