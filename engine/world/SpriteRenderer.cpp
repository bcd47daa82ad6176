#include "engine/world/SpriteRenderer.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/world/Camera.h"

namespace engine {

int SpriteRenderer::GradientTexProperty() {
    static const int id = MaterialPropertyBlock::PropertyToId("_GradientTex");
    return id;
}

void SpriteRenderer::Populate(DrawList& list, const Camera& camera) const {
    DrawItem item;
    item.kind = DrawKind::Quad;
    item.sprite = _sprite;
    // Recoloured in the sprite library, so the window and the headless rasteriser draw the same.
    if (!_sprite.empty() && PropertyBlock().HasTexture(GradientTexProperty()))
        if (const SpriteLibrary* library = SpriteLibrary::Current())
            item.sprite = library->GradientMapped(_sprite, PropertyBlock().GetTexture(GradientTexProperty()));
    item.color = GetColor();
    Matrix2D m = GetTransform().LocalToWorldMatrix();
    float hx = _size.x * 0.5f, hy = _size.y * 0.5f;
    Vector2 local[4] = {{-hx, -hy}, {-hx, hy}, {hx, hy}, {hx, -hy}};
    for (int i = 0; i < 4; ++i) item.corners[i] = camera.WorldToScreenPoint(m.MultiplyPoint(local[i]));
    // Backends map the sprite by corner, so swapping corners mirrors it.
    if (_flipX) {
        std::swap(item.corners[0], item.corners[3]);
        std::swap(item.corners[1], item.corners[2]);
    }
    if (_flipY) {
        std::swap(item.corners[0], item.corners[1]);
        std::swap(item.corners[2], item.corners[3]);
    }
    list.Add(std::move(item));
}

}  // namespace engine
