/*
 * Turns a key into a bitmap by evaluating signed distance functions at texel centres and turning
 * distance into coverage. Shapes are laid out with the origin at the centre and y up; Make picks
 * one, a Painter blends its layers into a float buffer, and ToImage rounds that to bytes. Layers
 * go in back to front, since each is composited over those before it. The plain white sprite skips
 * all this.
 */
#include "engine/render/ProceduralSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Math.h"

namespace engine {

namespace {

constexpr float SpritePi = 3.14159265358979f;

float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
float SpriteClamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Signed distances: negative inside. Shapes are laid out in design units, 128 across.
float Circle(Vector2 p, float r) { return p.Length() - r; }

// Measures to a box shrunk by r, then takes r off to round the corners, so r must not exceed
// either half extent. With half {63, 63} and r 28, the point (63, 0) gives q = (28, -35) and 28 +
// 0 - 28 = 0: on the edge.
float RoundedBox(Vector2 p, Vector2 half, float r) {
    Vector2 q{std::abs(p.x) - half.x + r, std::abs(p.y) - half.y + r};
    Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - r;
}

// Clamping the projection to the segment gives round caps. The ends must differ, or this divides
// by zero.
float Segment(Vector2 p, Vector2 a, Vector2 b, float halfWidth) {
    Vector2 pa = p - a, ba = b - a;
    float h = SpriteClamp01(Dot(pa, ba) / Dot(ba, ba));
    return (pa - ba * h).Length() - halfWidth;
}

// Keeps the smallest squared distance to an edge and flips the sign at each edge a horizontal ray
// from p crosses, so winding order does not matter. Needs a vertex to start from and no two equal
// neighbours.
float Polygon(Vector2 p, const std::vector<Vector2>& v) {
    float d = Dot(p - v[0], p - v[0]);
    float s = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        Vector2 e = v[j] - v[i], w = p - v[i];
        Vector2 b = w - e * SpriteClamp01(Dot(w, e) / Dot(e, e));
        d = std::min(d, Dot(b, b));
        // One end counts and the other does not, so a ray through a vertex on a rising side is not
        // counted twice.
        bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

Vector2 Rotate(Vector2 p, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

// Mirrored onto the right half: above x + y = 1 the lobe's arc is nearest, below it the notch at
// (0, 1) or the diagonal side x = y.
float Heart(Vector2 p) {
    // Unit heart with its tip at the origin; about 1.21 wide and 1.1 high.
    p.x = std::abs(p.x);
    // This circle passes through (0, 1) and (0.5, 0.5), so the arc meets the notch and the
    // diagonal without a gap.
    if (p.y + p.x > 1) return (p - Vector2{0.25f, 0.75f}).Length() - std::sqrt(2.0f) / 4;
    Vector2 a = p - Vector2{0, 1};
    Vector2 b = p - Vector2{1, 1} * (0.5f * std::max(p.x + p.y, 0.0f));
    return std::sqrt(std::min(Dot(a, a), Dot(b, b))) * (p.x - p.y < 0 ? -1.0f : 1.0f);
}

// Starts straight up and runs counter-clockwise: 5 points give 10 vertices 36 degrees apart, outer
// and inner in turn.
std::vector<Vector2> StarPoints(int points, float outer, float inner) {
    std::vector<Vector2> v;
    for (int i = 0; i < points * 2; ++i) {
        float r = i % 2 == 0 ? outer : inner;
        float a = SpritePi / 2 + i * SpritePi / points;
        v.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return v;
}

using Sdf = std::function<float(Vector2)>;

// Composites layers of distance-function shapes into a premultiplied float image.
class Painter {
public:
    Painter(float designWidth, float designHeight, float scale)
        : _dw(designWidth), _dh(designHeight), _scale(scale),
          _w(std::max(1, static_cast<int>(std::lround(designWidth * scale)))),
          _h(std::max(1, static_cast<int>(std::lround(designHeight * scale)))),
          _rgba(static_cast<size_t>(_w) * _h * 4, 0.0f) {}

    void Layer(const Sdf& sdf, Color color) {
        for (int y = 0; y < _h; ++y) {
            for (int x = 0; x < _w; ++x) {
                // Rows run top down but y points up, hence the flip: at scale 1 on a 128 square,
                // texel (0, 0) samples (-63.5, 63.5).
                Vector2 p{(x + 0.5f) / _scale - _dw / 2, _dh / 2 - (y + 0.5f) / _scale};
                // A ramp one texel wide: 0.5 on the edge, 1 from half a texel inside, 0 from half
                // a texel outside. It relies on `sdf` returning design units.
                float coverage = SpriteClamp01(0.5f - sdf(p) * _scale);
                if (coverage <= 0) continue;
                float a = color.a * coverage;
                float* d = &_rgba[(static_cast<size_t>(y) * _w + x) * 4];
                d[0] = color.r * a + d[0] * (1 - a);
                d[1] = color.g * a + d[1] * (1 - a);
                d[2] = color.b * a + d[2] * (1 - a);
                d[3] = a + d[3] * (1 - a);
            }
        }
    }

    Bitmap ToImage() const {
        Bitmap image(_w, _h);
        auto& out = image.Data();
        for (size_t i = 0; i < _rgba.size(); ++i) out[i] = static_cast<uint8_t>(std::lround(SpriteClamp01(_rgba[i]) * 255));
        return image;
    }

private:
    // Initialised in this order: _w and _h must stay ahead of _rgba, whose size is computed from
    // them.
    float _dw, _dh, _scale;
    int _w, _h;
    std::vector<float> _rgba;
};

const Color White = Color::White();

}  // namespace

// Kept by hand beside the tests in Make; a new shape needs an entry in both.
const std::vector<std::string_view>& ProceduralSprites::Keys() {
    static const std::vector<std::string_view> keys = {
        "white", "rounded_rect", "panel", "circle", "ring", "capsule", "star", "heart", "coin",
        "arrow", "arrow_head", "check", "cross", "lock", "gear", "bottle", "question"};
    return keys;
}

// `border` is in texels of the made image and zero for shapes that are not sliced. An unknown key
// leaves `image` as it was.
bool ProceduralSprites::Make(std::string_view key, int size, Bitmap& image, std::array<float, 4>& border) {
    border = {0, 0, 0, 0};
    if (key == "white") {
        image = Bitmap(1, 1);
        image.Fill({255, 255, 255, 255});
        return true;
    }
    // Texels per design unit: size 256 gives 2, and so a 32-unit border of 64 texels.
    float s = std::max(8, size) / 128.0f;
    auto square = [&](auto&& paint) {
        Painter p(128, 128, s);
        paint(p);
        image = p.ToImage();
        return true;
    };

    if (key == "rounded_rect" || key == "panel") {
        // The slice border holds the whole corner, so a stretched panel keeps round corners.
        border.fill(std::round(32 * s));
        return square([](Painter& p) { p.Layer([](Vector2 q) { return RoundedBox(q, {63, 63}, 28); }, White); });
    }
    if (key == "circle") return square([](Painter& p) { p.Layer([](Vector2 q) { return Circle(q, 63); }, White); });
    // A band 9 units either side of radius 54, so from 45 to 63.
    if (key == "ring")
        return square([](Painter& p) { p.Layer([](Vector2 q) { return std::abs(q.Length() - 54) - 9; }, White); });
    if (key == "capsule") {
        Painter p(128, 64, s);
        p.Layer([](Vector2 q) { return Segment(q, {-32, 0}, {32, 0}, 31); }, White);
        image = p.ToImage();
        // Across, 64 of the 128 units remain to stretch; down, the two borders meet and leave
        // none.
        border.fill(std::round(32 * s));
        return true;
    }
    if (key == "star") {
        auto points = StarPoints(5, 63, 26);
        for (auto& v : points) v.y -= 5;  // the star's centre of mass sits low; centre its box
        return square([&](Painter& p) { p.Layer([&](Vector2 q) { return Polygon(q, points); }, White); });
    }
    if (key == "heart") {
        constexpr float unit = 100;
        return square([](Painter& p) {
            // The distance is multiplied back by `unit`, or the edge ramp would be 100 times too
            // wide. The offset puts the tip at y = -55.
            p.Layer([](Vector2 q) { return Heart(Vector2{q.x / unit, q.y / unit + 0.55f}) * unit; }, White);
        });
    }
    if (key == "coin") {
        return square([](Painter& p) {
            p.Layer([](Vector2 q) { return Circle(q, 63); }, {0.78f, 0.52f, 0.08f, 1});
            p.Layer([](Vector2 q) { return Circle(q, 54); }, {1.0f, 0.80f, 0.22f, 1});
            p.Layer([](Vector2 q) { return std::abs(q.Length() - 44) - 2.5f; }, {0.85f, 0.60f, 0.12f, 1});
            auto star = StarPoints(5, 26, 11);
            for (auto& v : star) v.y -= 2;
            p.Layer([star](Vector2 q) { return Polygon(q, star); }, {0.88f, 0.63f, 0.14f, 1});
        });
    }
    if (key == "arrow") {
        // Points right.
        static const std::vector<Vector2> head = {{60, 0}, {12, 44}, {12, -44}};
        return square([](Painter& p) {
            // The shaft ends at x = 16, past the head's base at 12, so the two overlap.
            p.Layer([](Vector2 q) { return std::min(RoundedBox(q - Vector2{-22, 0}, {38, 14}, 4), Polygon(q, head)); },
                    White);
        });
    }
    if (key == "arrow_head") {
        // A rounded triangle pointing up, its tip at the top edge.
        static const std::vector<Vector2> tip = {{0, 50}, {-46, -34}, {46, -34}};
        return square([](Painter& p) { p.Layer([](Vector2 q) { return Polygon(q, tip) - 8; }, White); });
    }
    if (key == "check") {
        return square([](Painter& p) {
            p.Layer([](Vector2 q) {
                return std::min(Segment(q, {-44, 2}, {-14, -30}, 12), Segment(q, {-14, -30}, {46, 36}, 12));
            }, White);
        });
    }
    if (key == "cross") {
        return square([](Painter& p) {
            p.Layer([](Vector2 q) {
                return std::min(Segment(q, {-42, -42}, {42, 42}, 12), Segment(q, {-42, 42}, {42, -42}, 12));
            }, White);
        });
    }
    if (key == "lock") {
        return square([](Painter& p) {
            p.Layer([](Vector2 q) {
                float body = RoundedBox(q - Vector2{0, -20}, {48, 40}, 9);
                float hole = std::min(Circle(q - Vector2{0, -12}, 9), RoundedBox(q - Vector2{0, -30}, {4, 14}, 2));
                Vector2 c = q - Vector2{0, 22};
                // Half a ring above its centre, two straight legs below; both formulas agree at
                // c.y = 0.
                float shackle = c.y > 0 ? std::abs(c.Length() - 28) - 8 : std::abs(std::abs(c.x) - 28) - 8;
                // Cuts the legs at q.y = 0, out of sight inside the body, which reaches up to 20.
                if (c.y < -22) shackle = std::max(shackle, -22 - c.y);
                // The hole is cut from the body before the shackle joins, so it cannot bite into
                // the shackle.
                return std::min(std::max(body, -hole), shackle);
            }, White);
        });
    }
    if (key == "gear") {
        return square([](Painter& p) {
            p.Layer([](Vector2 q) {
                float d = Circle(q, 48);
                float a = std::atan2(q.y, q.x);
                // Only the nearest tooth matters, so one box is enough per texel.
                float step = 2 * SpritePi / 8;
                // Teeth sit every 45 degrees: a texel at 50 rounds to the one at 45, and is turned
                // back so that tooth lies along +x.
                float nearest = std::round(a / step) * step;
                Vector2 local = Rotate(q, -nearest);
                d = std::min(d, RoundedBox(local - Vector2{52, 0}, {11, 11}, 3));
                return std::max(d, -Circle(q, 18));
            }, White);
        });
    }
    if (key == "question") {
        return square([](Painter& p) {
            p.Layer([](Vector2 q) {
                // A hook of three quarters of a ring, a short stem under it and the dot.
                constexpr float r = 26, halfWidth = 10, gapStart = -160 * SpritePi / 180;
                Vector2 c = q - Vector2{0, 22};
                float a = std::atan2(c.y, c.x);
                float d;
                // Inside the gap the nearest part of the hook is one of its two ends, which this
                // rounds off.
                if (a > gapStart && a < -SpritePi / 2) {
                    Vector2 end{r * std::cos(gapStart), r * std::sin(gapStart)};
                    d = std::min((c - end).Length(), (c - Vector2{0, -r}).Length()) - halfWidth;
                } else {
                    d = std::abs(c.Length() - r) - halfWidth;
                }
                // Starts at the ring's lowest centre-line point (22 - 26 = -4) and ends at -26, 7
                // units above the dot.
                d = std::min(d, Segment(q, {0, -4}, {0, -16}, halfWidth));
                return std::min(d, Circle(q - Vector2{0, -44}, 11));
            }, White);
        });
    }
    if (key == "bottle") {
        // A tall glass: a faint body and a solid outline; liquids are drawn inside as meshes.
        Painter p(96, 192, s);
        auto shape = [](Vector2 q) {
            float body = RoundedBox(q - Vector2{0, -22}, {44, 70}, 26);
            float neck = RoundedBox(q - Vector2{0, 62}, {24, 26}, 4);
            float lip = RoundedBox(q - Vector2{0, 88}, {30, 6}, 3);
            return std::min({body, neck, lip});
        };
        p.Layer(shape, {1, 1, 1, 0.18f});
        // Distances from -7 to 0 fall inside this band, so the outline lies wholly within the
        // glass's edge.
        p.Layer([shape](Vector2 q) { return std::abs(shape(q) + 3.5f) - 3.5f; }, White);
        image = p.ToImage();
        return true;
    }
    return false;
}

}  // namespace engine
