#include "engine/ui/RawImage.h"

#include "engine/render/DrawList.h"

namespace engine {

void RawImage::Populate(DrawList& list, float alpha) const {
    DrawItem item = MakeQuad(alpha);
    item.sprite = _texture;
    if (_uvRect == engine::Rect{0, 0, 1, 1}) {
        list.Add(std::move(item));
        return;
    }
    // Quads always span the whole sprite, so another UV rectangle needs a mesh. Texture v runs
    // down from the top row.
    item.kind = DrawKind::Mesh;
    float u0 = _uvRect.x, u1 = _uvRect.x + _uvRect.width;
    float vBottom = 1 - _uvRect.y, vTop = 1 - (_uvRect.y + _uvRect.height);
    Vector2 uvs[4] = {{u0, vBottom}, {u0, vTop}, {u1, vTop}, {u1, vBottom}};
    for (int i = 0; i < 4; ++i) item.vertices.push_back({item.corners[i], uvs[i], Color::White()});
    item.indices = {0, 1, 2, 0, 2, 3};
    list.Add(std::move(item));
}

}  // namespace engine
