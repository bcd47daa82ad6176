/*
 * Turns a layer's values into a coloured triangle mesh by clipping the glass rectangle in its
 * local space. Build finds the level at which the tilted glass holds the wanted area, cuts the
 * body there, either flat or in strips under a wave, and then adds a dark seam or a light ellipse
 * on top. Emit turns each clipped polygon into triangles. The body's indices come first and are
 * counted, so the overlays always follow them. The scratch polygons are shared between the steps,
 * so a polygon's content lasts only until the next clip into it.
 */
#include "Game/Minigames/LiquidSort/Bottle/LiquidLayerMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Game/Minigames/LiquidSort/Bottle/LiquidShaderProperties.h"
#include "engine/world/MaterialPropertyBlock.h"
#include "Utilities/MathUtils.h"

namespace parlor::liquidsort {

namespace {

using engine::Color;
using engine::Vector2;


using MathUtils::Cross;
using MathUtils::Dot;

// Keeps the part of `in` where dot(p, normal) <= offset (Sutherland-Hodgman against one edge).
void ClipHalfPlane(const std::vector<Vector2>& in, std::vector<Vector2>& out, Vector2 normal, float offset) {
    // The output is emptied before the input is read, so the two must be different vectors;
    // callers alternate between two scratch polygons.
    out.clear();
    const size_t count = in.size();
    for (size_t i = 0; i < count; ++i) {
        Vector2 a = in[i], b = in[(i + 1) % count];
        float da = Dot(a, normal) - offset, db = Dot(b, normal) - offset;
        if (da <= 0) out.push_back(a);
        // The signs are tested strictly, so a corner lying on the edge is kept once and adds no
        // second point. With da = -1 and db = 3 the cut lies a quarter of the way from a to b.
        if ((da < 0 && db > 0) || (da > 0 && db < 0)) out.push_back(a + (b - a) * (da / (da - db)));
    }
}

// How much of the wave shows at this angle: the configured share upright, all of it lying down.
float RotationScale(float minScale, float degrees) {
    // Maps 270 to -90, so tilting left and right count the same. With a minimum of 0.5, a tilt of
    // 45 degrees gives 0.75; past 90 the scale stays at 1.
    float signedAngle = std::remainder(degrees, 360.0f);
    float lying = std::min(1.0f, std::abs(signedAngle) / 90.0f);
    return minScale + (1 - minScale) * lying;
}

Color Towards(Color c, Color target, float t) { return {engine::Lerp(c.r, target.r, t), engine::Lerp(c.g, target.g, t), engine::Lerp(c.b, target.b, t), c.a}; }

// One NaN or infinity would spread through every clip, and std::clamp does not remove a NaN, so
// Build draws nothing for such values.
bool AllFinite(const LiquidLayerMesh::Values& v) {
    const float values[] = {v.fillAmount,   v.spriteHeight,  v.spriteWidth,          v.color.r,      v.color.g,
                            v.color.b,      v.color.a,       v.curveDepth,           v.rotationAngle, v.waveOffset,
                            v.wavePhase,    v.waveMinRotationScale, v.waveFrequency, v.waveFrequency2, v.waveAmplitudeRatio};
    return std::all_of(std::begin(values), std::end(values), [](float f) { return std::isfinite(f); });
}

}  // namespace

LiquidLayerMesh::Values LiquidLayerMesh::Values::FromBlock(const engine::MaterialPropertyBlock& block) {
    const auto& id = LiquidShaderProperties::Ids();
    Values v;
    v.fillAmount = block.GetFloat(id.fillAmount);
    v.spriteHeight = block.GetFloat(id.spriteHeight);
    v.spriteWidth = block.GetFloat(id.spriteWidth);
    v.color = block.GetColor(id.color);
    v.curveDepth = block.GetFloat(id.curveDepth);
    v.showEllipse = block.GetFloat(id.showEllipse) > 0.5f;
    v.sameColorAbove = block.GetFloat(id.sameColorAbove) > 0.5f;
    v.rotationAngle = block.GetFloat(id.rotationAngle);
    v.waveOffset = block.GetFloat(id.waveOffset);
    v.wavePhase = block.GetFloat(id.wavePhase);
    v.waveMinRotationScale = block.GetFloat(id.waveMinRotationScale);
    v.waveFrequency = block.GetFloat(id.waveFrequency);
    v.waveFrequency2 = block.GetFloat(id.waveFrequency2);
    v.waveAmplitudeRatio = block.GetFloat(id.waveAmplitudeRatio);
    return v;
}

float LiquidLayerMesh::SurfaceLevel(float fill, float width, float height, float rotationDegrees) {
    float radians = MathUtils::Radians(rotationDegrees);
    // Along the world's up the glass spreads over a + b, and its area over that span is a
    // trapezoid: ramps of width min(a, b) at both ends around a flat middle.
    float a = width * std::abs(std::sin(radians)), b = height * std::abs(std::cos(radians));
    float lo = std::min(a, b), hi = std::max(a, b), span = lo + hi;
    if (!(span > 0)) return 0;
    float f = std::clamp(fill, 0.0f, 1.0f);
    float t;
    // Upright or lying flat, the ramps vanish and the level grows linearly with the fill.
    if (lo <= hi * 1e-6f) t = f * hi;
    else if (f <= lo / (2 * hi)) t = std::sqrt(2 * lo * hi * f);
    else if (f <= 1 - lo / (2 * hi)) t = f * hi + lo / 2;
    else t = span - std::sqrt(2 * lo * hi * (1 - f));
    return t - span / 2;
}

// Points closer than _minStep to the last kept one are dropped, and the loop after that drops end
// points that meet the first. Both limits must be set by Build beforehand.
void LiquidLayerMesh::Emit(const Polygon& polygon, Color color) {
    _clean.clear();
    for (Vector2 p : polygon) {
        if (!_clean.empty()) {
            Vector2 d = p - _clean.back();
            if (std::abs(d.x) <= _minStep && std::abs(d.y) <= _minStep) continue;
        }
        _clean.push_back(p);
    }
    while (_clean.size() > 1) {
        Vector2 d = _clean.back() - _clean.front();
        if (std::abs(d.x) > _minStep || std::abs(d.y) > _minStep) break;
        _clean.pop_back();
    }
    if (_clean.size() < 3) return;
    // Pieces share one vertex list, so the fan's indices start from the number of vertices already
    // there; a four-sided piece gives (0, 1, 2) and (0, 2, 3) from that base.
    const auto base = static_cast<uint32_t>(_vertices.size());
    for (Vector2 p : _clean) {
        _vertices.push_back(p);
        _colors.push_back(color);
    }
    // Clipped pieces are convex: a fan, leaving out slivers no one would see.
    for (uint32_t k = 1; k + 1 < _clean.size(); ++k) {
        if (std::abs(Cross(_clean[k] - _clean[0], _clean[k + 1] - _clean[0])) * 0.5f <= _minArea) continue;
        _indices.insert(_indices.end(), {base, base + k, base + k + 1});
    }
}

void LiquidLayerMesh::Build(const Values& v) {
    // Cleared before the checks, so values that cannot be drawn leave an empty mesh, not the
    // previous one.
    _vertices.clear();
    _indices.clear();
    _colors.clear();
    _bodyIndexCount = 0;
    const float w = v.spriteWidth, h = v.spriteHeight;
    if (!AllFinite(v) || !(w > 0) || !(h > 0)) return;
    const float fill = std::clamp(v.fillAmount, 0.0f, 1.0f);
    if (!(fill > 0)) return;
    _minArea = 1e-6f * w * h;
    _minStep = 1e-5f * std::max(w, h);

    const float radians = MathUtils::Radians(v.rotationAngle);
    const Vector2 up{std::sin(radians), std::cos(radians)};      // the world's up, locally
    const Vector2 right{std::cos(radians), -std::sin(radians)};  // the world's right, locally
    _glass = {{-w / 2, -h / 2}, {-w / 2, h / 2}, {w / 2, h / 2}, {w / 2, -h / 2}};
    const float level = SurfaceLevel(fill, w, h, v.rotationAngle);

    // The flat surface's chord across the glass, along the world's right.
    Polygon& below = _scratchA;
    ClipHalfPlane(_glass, below, up, level);
    float chordLo = std::numeric_limits<float>::max(), chordHi = std::numeric_limits<float>::lowest();
    for (Vector2 p : below) {
        // Only corners on the surface line itself, within a small tolerance, mark the chord's
        // ends; those below it do not count.
        if (std::abs(Dot(p, up) - level) > 1e-4f * h) continue;
        chordLo = std::min(chordLo, Dot(p, right));
        chordHi = std::max(chordHi, Dot(p, right));
    }
    // Without a corner on the line the chord shrinks to zero length, which switches off both the
    // wave and the ellipse.
    if (chordLo > chordHi) chordLo = chordHi = 0;
    const float chordMid = (chordLo + chordHi) / 2, chordHalf = (chordHi - chordLo) / 2;

    const float amplitude = v.waveOffset * h * RotationScale(v.waveMinRotationScale, v.rotationAngle);
    // The test on chordHalf also protects the division in the wave function. A full glass has no
    // free surface to move.
    const bool waving = fill < 1 && std::abs(amplitude) > 1e-6f * h && chordHalf > 1e-6f * w;
    auto wave = [&](float s) {
        if (!waving) return 0.0f;
        float x = std::clamp((s - chordMid) / chordHalf, -1.0f, 1.0f);
        return amplitude * (std::sin(v.waveFrequency * x + v.wavePhase) +
                            v.waveAmplitudeRatio * std::sin(v.waveFrequency2 * x - v.wavePhase));
    };

    const bool seam = !v.showEllipse && !v.sameColorAbove && fill < 1;
    const float seamWidth = SeamHeight * h;
    const Color seamColor = Towards(v.color, {0, 0, 0, 1}, SeamDarkening);

    if (!waving) {
        Emit(below, v.color);
        _bodyIndexCount = _indices.size();
        if (seam) {
            // The negated normal keeps what lies above level - seamWidth: with a level of 1 and a
            // seam of 0.05, the band from 0.95 to 1.
            ClipHalfPlane(below, _scratchB, -up, seamWidth - level);
            Emit(_scratchB, seamColor);
        }
    } else {
        // Strips across the glass, each below the straight piece of the wave over it: the wave
        // runs along the chord, and beyond its ends (where a tilted glass reaches past the
        // surface) it holds its end values, so one strip covers each side.
        const float extent = (w * std::abs(right.x) + h * std::abs(right.y)) / 2;
        std::array<float, WaveStrips + 3> edges;
        edges[0] = -extent;
        for (int k = 0; k <= WaveStrips; ++k) edges[k + 1] = chordLo + (chordHi - chordLo) * static_cast<float>(k) / WaveStrips;
        edges[WaveStrips + 2] = extent;
        std::array<float, WaveStrips + 3> heights;
        for (size_t k = 0; k < edges.size(); ++k) heights[k] = wave(edges[k]);
        _stripCount = 0;
        for (size_t k = 0; k + 1 < edges.size(); ++k) {
            const float s0 = edges[k], s1 = edges[k + 1];
            if (s1 - s0 <= _minStep) continue;
            const float slope = (heights[k + 1] - heights[k]) / (s1 - s0);
            Strip& strip = _strips[_stripCount++];
            // Rewrites "height <= level + heights[k] + slope * (s - s0)" as a half plane. The
            // normal is not of unit length, which the clip allows as long as the offset is on the
            // same scale.
            strip.normal = up - right * slope;
            strip.offset = level + heights[k] - slope * s0;
            // Overwrites the flat polygon in `below`; from here on only the chord measured from it
            // is used.
            ClipHalfPlane(_glass, _scratchA, -right, -s0);
            ClipHalfPlane(_scratchA, _scratchB, right, s1);
            ClipHalfPlane(_scratchB, strip.polygon, strip.normal, strip.offset);
            Emit(strip.polygon, v.color);
        }
        _bodyIndexCount = _indices.size();
        if (seam) {
            // A second pass over the kept strips, so that no seam lands among the body's indices.
            for (size_t k = 0; k < _stripCount; ++k) {
                const Strip& strip = _strips[k];
                // Scaling by the normal's length keeps the seam equally thick across a slope: at a
                // slope of 0.75 the factor is 1.25.
                ClipHalfPlane(strip.polygon, _scratchB, -strip.normal, seamWidth * strip.normal.Length() - strip.offset);
                Emit(_scratchB, seamColor);
            }
        }
    }

    const float depth = v.curveDepth * h;
    if (v.showEllipse && depth > 0 && chordHalf > 0) {
        const Vector2 centre = right * chordMid + up * (level + wave(chordMid));
        Polygon& ellipse = _scratchA;
        ellipse.clear();
        for (int j = 0; j < EllipseSegments; ++j) {
            float t = 2 * MathUtils::Pi * j / EllipseSegments;
            ellipse.push_back(centre + right * (chordHalf * std::cos(t)) + up * (depth * std::sin(t)));
        }
        // The ellipse can reach past the glass when tilted or nearly full, so it is cut at all
        // four sides; after the fourth clip the result is back in `ellipse`.
        ClipHalfPlane(ellipse, _scratchB, {1, 0}, w / 2);
        ClipHalfPlane(_scratchB, ellipse, {-1, 0}, w / 2);
        ClipHalfPlane(ellipse, _scratchB, {0, 1}, h / 2);
        ClipHalfPlane(_scratchB, ellipse, {0, -1}, h / 2);
        Emit(ellipse, Towards(v.color, Color::White(), EllipseLightening));
    }
}

}  // namespace parlor::liquidsort
