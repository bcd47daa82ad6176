/*
 * Awake makes sure the object has a RectTransform, and Rect goes through the same call. MakeQuad
 * reads the corners when called, so its item does not follow later moves.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& Graphic::Rect() const { return *GetGameObject().EnsureRectTransform(); }

void Graphic::Awake() { GetGameObject().EnsureRectTransform(); }

DrawItem Graphic::MakeQuad(float alpha) const {
    DrawItem item;
    item.kind = DrawKind::Quad;
    item.color = _color;
    item.color.a *= alpha;
    auto corners = Rect().GetWorldCorners();
    for (int i = 0; i < 4; ++i) item.corners[i] = corners[i];
    return item;
}

}  // namespace engine
