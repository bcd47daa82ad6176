/*
 * Works out one size for an object from all its layout components: the highest priority decides,
 * and equal priorities give the larger value. The public methods choose which size to read and
 * leave the selection to Query.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

template <class Getter>
float Query(const RectTransform& rect, Getter get) {
    float result = 0;
    int priority = INT_MIN;
    for (auto& c : rect.GetGameObject().AllComponents()) {
        auto* element = dynamic_cast<ILayoutElement*>(c.get());
        if (!element || !c->IsActiveAndEnabled()) continue;
        float value = get(*element);
        // A negative value means no opinion, so a lower priority can still decide. With priority 1
        // giving -1 and two of priority 0 giving 40 and 60, the result is 60.
        if (value < 0) continue;
        int p = element->LayoutPriority();
        if (p > priority) {
            result = value;
            priority = p;
        } else if (p == priority) {
            result = std::max(result, value);
        }
    }
    return result;
}

}  // namespace

float LayoutUtility::MinSize(const RectTransform& rect, int axis) {
    return Query(rect, [axis](const ILayoutElement& e) { return e.MinSize(axis); });
}

float LayoutUtility::PreferredSize(const RectTransform& rect, int axis) {
    // A minimum of 80 with a preferred size of 50 gives 80.
    return std::max(MinSize(rect, axis), Query(rect, [axis](const ILayoutElement& e) { return e.PreferredSize(axis); }));
}

float LayoutUtility::FlexibleSize(const RectTransform& rect, int axis) {
    return Query(rect, [axis](const ILayoutElement& e) { return e.FlexibleSize(axis); });
}

bool LayoutUtility::IgnoresLayout(const GameObject& object) {
    auto* element = object.GetComponent<LayoutElement>();
    return element && element->IsActiveAndEnabled() && element->IgnoreLayout();
}

}  // namespace engine
