/*
 * Builds the shared pieces of the demo screens: Box makes a centred child, Label puts text into
 * such a box, and DemoPage makes a root canvas whose backdrop is itself a Box.
 */
#include "DemoWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace parlor::app {

using namespace engine;

GameObject* Box(GameObject* parent, const char* name, Vector2 position, Vector2 size) {
    GameObject* o = parent->CreateChild(name);
    RectTransform* rt = o->EnsureRectTransform();
    // Both anchors meet at the parent's centre, so the size delta is the box's whole size and the
    // position counts from that centre.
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
    // Only false is passed on; true leaves the component's own setting as it was created.
    if (!raycastTarget) label->SetRaycastTarget(false);
    return label;
}

GameObject* DemoPage(Scene& scene, const char* name, int sortingOrder) {
    GameObject* canvas = scene.CreateObject(name);
    canvas->AddComponent<CanvasScaler>();
    auto* order = canvas->AddComponent<Canvas>();
    order->SetOverrideSorting(true);
    order->SetSortingOrder(sortingOrder);
    auto* backdrop = Box(canvas, "Backdrop", {0, 0}, {1080, 1920})->AddComponent<Image>();
    backdrop->SetSprite("white");
    backdrop->SetColor({0.86f, 0.84f, 0.92f, 1});
    return canvas;
}

}  // namespace parlor::app
