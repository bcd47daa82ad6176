/*
 * Flattens the active part of a subtree into a parent-before-child list, then walks it twice per
 * axis: backwards so every element computes its sizes after its children, forwards so rectangles
 * are set from the top down. All work on x ends before y starts, so the y sizes can depend on the
 * final widths.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ScratchVector.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
namespace {

// Holds an index range instead of pointers, because the shared elements list may reallocate while
// Collect is still appending to it.
struct Node {
    uint32_t firstElement = 0, elementCount = 0;  // in the elements list
    ContentSizeFitter* fitter = nullptr;
    LayoutGroup* group = nullptr;
};

void Collect(GameObject& object, std::vector<Node>& out, std::vector<ILayoutElement*>& elements) {
    // An inactive object cuts off its whole subtree.
    if (!object.ActiveInHierarchy()) return;
    Node node;
    node.firstElement = static_cast<uint32_t>(elements.size());
    object.ForEachEnabledComponent<ILayoutElement>([&](ILayoutElement* e) { elements.push_back(e); });
    node.elementCount = static_cast<uint32_t>(elements.size()) - node.firstElement;
    object.ForEachEnabledComponent<ContentSizeFitter>([&](ContentSizeFitter* f) {
        // The first enabled fitter wins and later ones are ignored; the group below follows the
        // same rule.
        if (!node.fitter) node.fitter = f;
    });
    object.ForEachEnabledComponent<LayoutGroup>([&](LayoutGroup* g) {
        if (!node.group) node.group = g;
    });
    if (node.elementCount > 0 || node.fitter) out.push_back(node);
    for (size_t i = 0; i < object.ChildCount(); ++i) Collect(*object.Child(i), out, elements);
}

}  // namespace

void LayoutRebuilder::Rebuild(GameObject& root) {
    ScratchVector<Node, struct LayoutNodesTag> nodes;  // pre-order, so reversed order visits children before parents
    ScratchVector<ILayoutElement*, struct LayoutElementsTag> elements;
    Collect(root, *nodes, *elements);
    for (int axis = 0; axis < 2; ++axis) {
        for (auto it = nodes->rbegin(); it != nodes->rend(); ++it)
            for (uint32_t i = 0; i < it->elementCount; ++i) (*elements)[it->firstElement + i]->CalculateLayoutInput(axis);
        for (Node& node : *nodes) {
            // The fitter goes first, so that the group places its children inside the size just
            // set.
            if (node.fitter) node.fitter->SetLayout(axis);
            if (node.group) node.group->SetLayout(axis);
        }
    }
}

}  // namespace engine
