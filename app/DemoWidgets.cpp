#include "DemoWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace parlor::app {

using namespace engine;

GameObject* Box(GameObject* parent, const char* name, Vector2 position, Vector2 size) {
    GameObject* o = parent->CreateChild(name);
    RectTransform* rt = o->EnsureRectTransform();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return o;
}

Text* Label(GameObject* parent, const char* name, const char* text, float size, Vector2 position, Vector2 box,
            bool raycastTarget) {
    auto* label = Box(parent, name, position, box)->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetAlignment(TextAlign::MiddleCenter);
    if (!raycastTarget) label->SetRaycastTarget(false);
    return label;
}

}  // namespace parlor::app
