#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class MaterialPropertyBlock;
}

namespace parlor::liquidsort {

// The drawing of one liquid layer, built on the CPU from its per-layer values, in the layer's
// local space (y up, the layer's sprite rectangle centred on the origin). The liquid fills the
// glass (that rectangle) below a surface that stays level in the world at any bottle angle and
// keeps the liquid's area, fill × glass; the two waves run along that surface. The visible top
// carries a lighter ellipse, and a layer under a unit of another colour a darker seam.
class LiquidLayerMesh {
public:
    struct Values {
        float fillAmount = 0;
        float spriteHeight = 1;
        float spriteWidth = 1;
        engine::Color color;
        float curveDepth = 0;
        bool showEllipse = false;
        bool sameColorAbove = false;
        float rotationAngle = 0;  // degrees, the bottle's turn in the world
        float waveOffset = 0;     // amplitude, a fraction of the sprite height
        float wavePhase = 0;
        float waveMinRotationScale = 0.5f;
        float waveFrequency = 0;
        float waveFrequency2 = 0;
        float waveAmplitudeRatio = 0;

        static Values FromBlock(const engine::MaterialPropertyBlock& block);
    };

    // Pieces the wavy surface is cut into along its chord, and corners of the ellipse.
    static constexpr int WaveStrips = 12;
    static constexpr int EllipseSegments = 24;
    // Seam thickness as a fraction of the sprite height; ellipse and seam shades.
    static constexpr float SeamHeight = 0.012f;
    static constexpr float EllipseLightening = 0.35f;
    static constexpr float SeamDarkening = 0.25f;

    // Refills the buffers (keeping their capacity). Values that cannot draw (no area, no fill,
    // not finite) give an empty mesh.
    void Build(const Values& values);

    // Where the level surface stands for `fill` of a width × height glass turned by
    // `rotationDegrees`: its distance from the glass centre along the world's up, as seen in the
    // glass's own frame (-height / 2 + fill × height when upright).
    static float SurfaceLevel(float fill, float width, float height, float rotationDegrees);

    const std::vector<engine::Vector2>& Vertices() const { return _vertices; }
    const std::vector<uint32_t>& Indices() const { return _indices; }
    const std::vector<engine::Color>& Colors() const { return _colors; }
    // Indices [0, BodyIndexCount()) draw the liquid itself; seam and ellipse follow.
    size_t BodyIndexCount() const { return _bodyIndexCount; }

private:
    using Polygon = std::vector<engine::Vector2>;

    void Emit(const Polygon& polygon, engine::Color color);

    std::vector<engine::Vector2> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<engine::Color> _colors;
    size_t _bodyIndexCount = 0;
    float _minArea = 0;
    float _minStep = 0;
    struct Strip {
        Polygon polygon;
        engine::Vector2 normal;
        float offset = 0;
    };

    Polygon _glass, _scratchA, _scratchB, _clean;
    // The chord's strips and one beyond each of its ends.
    std::array<Strip, WaveStrips + 2> _strips;
    size_t _stripCount = 0;
};

}  // namespace parlor::liquidsort
