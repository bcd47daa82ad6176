/*
 * Scales a frame down on canvases lower than the reference height while it still covers its
 * parent. AddFrame creates such a frame, ScaleFor turns the canvas height into a factor of at most
 * 1, and Fit applies that factor to the rect.
 */
#include "Ui/Components/ReferenceFrameFitter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace parlor {

engine::GameObject& ReferenceFrameFitter::AddFrame(engine::GameObject& parent, const char* name) {
    engine::GameObject* frame = parent.CreateChild(name);
    engine::RectTransform* rect = frame->EnsureRectTransform();
    rect->StretchToParent();
    rect->SetPivot({0.5f, 0.5f});
    frame->AddComponent<ReferenceFrameFitter>();
    return *frame;
}

float ReferenceFrameFitter::ScaleFor(float canvasHeight) {
    // Written as a negation so that NaN is caught along with zero and negative heights. A scale of
    // 0 would make Fit divide by zero.
    if (!(canvasHeight > 0)) return 1;
    return std::min(1.0f, canvasHeight / ReferenceHeight);
}

void ReferenceFrameFitter::Fit() {
    auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform());
    auto* parent = rect ? dynamic_cast<engine::RectTransform*>(rect->Parent()) : nullptr;
    if (!parent) return;
    // The root canvas is looked up once and kept; if none is found, the next Fit tries again.
    if (!_canvasRect) {
        auto* canvas = GetGameObject().GetComponentInParent<engine::Canvas>(true);
        if (canvas) _canvasRect = dynamic_cast<engine::RectTransform*>(&canvas->RootCanvas().GetTransform());
    }
    engine::RectTransform* canvasRect = _canvasRect.Get();
    if (!canvasRect) return;
    const float scale = ScaleFor(canvasRect->Size().y);
    // Stretched over the parent and grown by 1/scale about its centre, then shrunk by scale: it
    // covers the parent exactly, its content laid out as on the reference canvas.
    const engine::Vector2 parentSize = parent->Size();
    // With a scale of 0.8 and a parent of 1000 by 800, this adds 250 by 200; the resulting 1250 by
    // 1000 shrinks back to 1000 by 800.
    const engine::Vector2 grown{parentSize.x * (1 / scale - 1), parentSize.y * (1 / scale - 1)};
    // Size and scale are written only when they differ, so repeating Fit on a settled frame
    // changes nothing.
    if (rect->SizeDelta() != grown) rect->SetSizeDelta(grown);
    if (rect->LocalScale().x != scale) rect->SetLocalScale({scale, scale, 1});
}

}  // namespace parlor
