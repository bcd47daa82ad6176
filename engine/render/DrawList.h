#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Everything one frame draws, in back-to-front order, in window pixels (origin top left, y down).
// The scene side (canvases, world renderers) fills it; each renderer backend draws it as it is.
enum class DrawKind : uint8_t { Quad, Mesh, Text, PushClip, PopClip };
enum class ImageMode : uint8_t { Simple, Sliced, Filled };
enum class FillMethod : uint8_t { Horizontal, Vertical, Radial360 };
enum class TextAlign : uint8_t { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct DrawVertex {
    Vector2 position;  // pixels
    Vector2 uv;        // 0..1 over the sprite
    Color color;
    bool operator==(const DrawVertex&) const = default;
};

struct DrawItem {
    DrawKind kind = DrawKind::Quad;
    std::string sprite;  // SpriteLibrary key; empty draws plain colour
    Color color;         // tint (multiplied with vertex colours and sprite texels)

    // Quad: corners bottom-left, top-left, top-right, bottom-right (allows rotation and scale).
    Vector2 corners[4];
    ImageMode mode = ImageMode::Simple;
    float sliceBorder[4] = {0, 0, 0, 0};  // left, bottom, right, top, in pixels on screen
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;

    // Mesh: triangle list in pixels.
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;

    // Text: drawn inside the axis-aligned rectangle given by corners[0] (bottom-left) and corners[2] (top-right).
    std::string text;
    float fontSize = 24;  // pixels
    TextAlign align = TextAlign::MiddleCenter;
    bool wrap = true;
    bool bold = false;

    // PushClip: scissor to the axis-aligned rectangle of corners[0]..corners[2], intersected with the current clip.

    bool operator==(const DrawItem&) const = default;
};

class DrawList {
public:
    void Clear() { _items.clear(); }
    DrawItem& Add(DrawItem item) { return _items.emplace_back(std::move(item)); }
    const std::vector<DrawItem>& Items() const { return _items; }
    std::vector<DrawItem>& Items() { return _items; }
    size_t Size() const { return _items.size(); }
    // Same items, size and clear colour: a renderer that showed one need not draw the other.
    bool SameFrame(const DrawList& other) const {
        return width == other.width && height == other.height && clearColor == other.clearColor && _items == other._items;
    }
    Color clearColor{0.12f, 0.12f, 0.16f, 1};
    int width = 1080;
    int height = 1920;

private:
    std::vector<DrawItem> _items;
};

}  // namespace engine
