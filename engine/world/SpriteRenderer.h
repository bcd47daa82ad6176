#pragma once

#include <string>

#include "engine/world/Renderer2D.h"

namespace engine {

// A sprite of `size` world units centred on its transform (plain colour without a sprite key).
class SpriteRenderer : public Renderer2D {
public:
    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string key) { _sprite = std::move(key); }
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }
    bool FlipX() const { return _flipX; }
    bool FlipY() const { return _flipY; }
    void SetFlip(bool x, bool y) { _flipX = x; _flipY = y; }

    // The property block's texture under this id recolours the sprite as a gradient map.
    static int GradientTexProperty();

    void Populate(DrawList& list, const Camera& camera) const override;

private:
    std::string _sprite;
    Vector2 _size{1, 1};
    bool _flipX = false;
    bool _flipY = false;
};

}  // namespace engine
