#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
namespace {

struct Node {
    std::vector<ILayoutElement*> elements;
    ContentSizeFitter* fitter = nullptr;
    LayoutGroup* group = nullptr;
};

void Collect(GameObject& object, std::vector<Node>& out) {
    if (!object.ActiveInHierarchy()) return;
    Node node;
    for (auto& c : object.AllComponents()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* e = dynamic_cast<ILayoutElement*>(c.get())) node.elements.push_back(e);
        if (auto* f = dynamic_cast<ContentSizeFitter*>(c.get()); f && !node.fitter) node.fitter = f;
        if (auto* g = dynamic_cast<LayoutGroup*>(c.get()); g && !node.group) node.group = g;
    }
    if (!node.elements.empty() || node.fitter) out.push_back(std::move(node));
    for (size_t i = 0; i < object.ChildCount(); ++i) Collect(*object.Child(i), out);
}

}  // namespace

void LayoutRebuilder::Rebuild(GameObject& root) {
    std::vector<Node> nodes;  // pre-order, so reversed order visits children before parents
    Collect(root, nodes);
    for (int axis = 0; axis < 2; ++axis) {
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
            for (ILayoutElement* e : it->elements) e->CalculateLayoutInput(axis);
        for (Node& node : nodes) {
            if (node.fitter) node.fitter->SetLayout(axis);
            if (node.group) node.group->SetLayout(axis);
        }
    }
}

}  // namespace engine
