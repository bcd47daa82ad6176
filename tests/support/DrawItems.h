#pragma once

#include <string>
#include <utility>

#include "engine/render/DrawList.h"

namespace parlor::test {

// An axis-aligned quad from (x0, y0) top left to (x1, y1) bottom right, in list pixels.
inline engine::DrawItem AxisQuad(float x0, float y0, float x1, float y1, engine::Color color = {1, 0, 0, 1}, std::string sprite = "") {
    engine::DrawItem item;
    item.kind = engine::DrawKind::Quad;
    item.color = color;
    item.sprite = std::move(sprite);
    item.corners[0] = {x0, y1};
    item.corners[1] = {x0, y0};
    item.corners[2] = {x1, y0};
    item.corners[3] = {x1, y1};
    return item;
}

// A clip to that rectangle, and the end of the latest clip.
inline engine::DrawItem PushClipItem(float x0, float y0, float x1, float y1) {
    engine::DrawItem item = AxisQuad(x0, y0, x1, y1, {1, 1, 1, 1});
    item.kind = engine::DrawKind::PushClip;
    return item;
}
inline engine::DrawItem PopClipItem() {
    engine::DrawItem item;
    item.kind = engine::DrawKind::PopClip;
    return item;
}

}  // namespace parlor::test
