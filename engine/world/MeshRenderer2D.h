#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/world/Renderer2D.h"

namespace engine {

// Triangles in the object's local space, with optional per-vertex colours and UVs over a sprite.
class MeshRenderer2D : public Renderer2D {
public:
    // Missing colours read as white and missing UVs as (0, 0).
    void SetMesh(std::vector<Vector2> vertices, std::vector<uint32_t> indices, std::vector<Color> colors = {}, std::vector<Vector2> uvs = {});
    const std::vector<Vector2>& Vertices() const { return _vertices; }
    const std::vector<uint32_t>& Indices() const { return _indices; }
    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string key) { _sprite = std::move(key); }

    void Populate(DrawList& list, const Camera& camera) const override;

private:
    std::vector<Vector2> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Color> _colors;
    std::vector<Vector2> _uvs;
    std::string _sprite;
};

}  // namespace engine
