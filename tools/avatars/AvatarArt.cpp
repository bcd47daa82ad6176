/*
 * Draws small animal faces by stacking filled shapes on a square canvas. Each painter calls
 * Canvas::Layer from back to front. Layer samples a distance function at the pixel centres, turns
 * the distance into coverage and blends one flat colour over what is already there. Image then
 * rounds the float buffer to bytes. The table of names and painters serves both Names and Draw, so
 * the two cannot disagree. Order inside a painter matters, because a later layer hides an earlier
 * one.
 */
#include "AvatarArt.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace parlor::avatars {

namespace {

struct P {
    float x = 0, y = 0;
};
struct Rgb {
    float r, g, b;
};

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float Length(P p) { return std::sqrt(p.x * p.x + p.y * p.y); }
P Sub(P a, P b) { return {a.x - b.x, a.y - b.y}; }

// Signed distances in design units (128 across, y up), negative inside.
float Circle(P p, P c, float r) { return Length(Sub(p, c)) - r; }
// Scales p into the unit circle, where k is 1 on the rim, and turns k - 1 back into units with the
// shorter radius. The zero line is exact, but distances along the longer axis come out short: with
// radii 7 and 4.5, a point 14 to the side gives 4.5 rather than 7.
float Ellipse(P p, P c, float rx, float ry) {
    // Good enough near the edge for antialiasing at these sizes.
    const P q = Sub(p, c);
    const float k = std::sqrt((q.x * q.x) / (rx * rx) + (q.y * q.y) / (ry * ry));
    return (k - 1) * std::min(rx, ry);
}
// Takes the distance to the nearest of the three edges and makes it negative inside. The corners
// must differ, since an edge of zero length would divide by zero in edge().
float Triangle(P p, P a, P b, P c) {
    const auto edge = [&](P u, P v) {
        const P e = Sub(v, u), w = Sub(p, u);
        // h is how far along the edge the nearest point lies; the clamp stops it at the corners
        // instead of running on along the line.
        const float h = Clamp01((w.x * e.x + w.y * e.y) / (e.x * e.x + e.y * e.y));
        return Length({w.x - e.x * h, w.y - e.y * h});
    };
    const float d = std::min({edge(a, b), edge(b, c), edge(c, a)});
    const auto side = [&](P u, P v) { return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x); };
    const float s1 = side(a, b), s2 = side(b, c), s3 = side(c, a);
    // Both signs count as inside because the corners may run either way round: an ear and its
    // mirror image have opposite windings.
    const bool inside = (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
    return inside ? -d : d;
}
// A smile: the lower half of a ring.
float Smile(P p, P c, float r, float halfWidth) {
    const P q = Sub(p, c);
    // Above the centre only the two ends of the arc at (-r, 0) and (r, 0) count, which closes the
    // ring's half with round caps. With r 6 and halfWidth 1.6 the centre itself lies 4.4 outside.
    if (q.y > 0) return Length({std::abs(q.x) - r, q.y}) - halfWidth;
    return std::abs(Length(q) - r) - halfWidth;
}

using Sdf = std::function<float(P)>;

// Layers of shapes composited over a transparent square, straight colours, full opacity.
class Canvas {
public:
    explicit Canvas(int size) : _size(size), _rgba(static_cast<std::size_t>(size) * size * 4, 0.0f) {}
    // Shapes joined with std::min inside one sdf are blended once as a union; as two layers their
    // shared soft edges would be blended twice.
    void Layer(const Sdf& sdf, Rgb color) {
        const float scale = static_cast<float>(_size) / 128.0f;
        for (int y = 0; y < _size; ++y)
            for (int x = 0; x < _size; ++x) {
                // Samples the pixel's centre and flips y, as rows run down and design units run
                // up. At size 256 the scale is 2, so pixel (0, 0) samples (-63.75, 63.75).
                const P p{(x + 0.5f) / scale - 64, 64 - (y + 0.5f) / scale};
                // The distance in pixels becomes a ramp one pixel wide: half a pixel inside gives
                // 1, on the edge 0.5, half a pixel outside 0.
                const float a = Clamp01(0.5f - sdf(p) * scale);
                if (a <= 0) continue;
                float* d = &_rgba[(static_cast<std::size_t>(y) * _size + x) * 4];
                // Source-over blending; the buffer holds colour already multiplied by alpha, so an
                // edge pixel with a = 0.5 on an empty canvas stores half the colour and alpha 0.5.
                d[0] = color.r * a + d[0] * (1 - a);
                d[1] = color.g * a + d[1] * (1 - a);
                d[2] = color.b * a + d[2] * (1 - a);
                d[3] = a + d[3] * (1 - a);
            }
    }
    engine::Bitmap Image() const {
        engine::Bitmap image(_size, _size);
        std::vector<uint8_t>& out = image.Data();  // premultiplied, as composited
        // Copies red, green, blue, alpha from the top row down, so the bitmap must hold four bytes
        // a pixel in that order.
        for (std::size_t i = 0; i < _rgba.size(); ++i) out[i] = static_cast<uint8_t>(std::lround(Clamp01(_rgba[i]) * 255));
        return image;
    }

private:
    int _size;
    std::vector<float> _rgba;
};

constexpr Rgb Ink{0.16f, 0.13f, 0.20f};
constexpr Rgb Cream{0.99f, 0.96f, 0.90f};
constexpr Rgb Blush{0.98f, 0.62f, 0.62f};

// Radius 63 of the 64 available leaves a margin of one unit, two pixels at size 256, so the soft
// rim is not cut by the border.
void Backdrop(Canvas& c, Rgb color) { c.Layer([](P p) { return Circle(p, {0, 0}, 63); }, color); }
void Eyes(Canvas& c, float y, float apart, float r) {
    c.Layer([=](P p) { return std::min(Circle(p, {-apart, y}, r), Circle(p, {apart, y}, r)); }, Ink);
    // The glints sit up and to the right in both eyes, not mirrored, as if lit from one side. For
    // r = 6 they are 2.1 off centre each way with radius 1.8, well inside the pupil.
    c.Layer([=](P p) { return std::min(Circle(p, {-apart + r * 0.35f, y + r * 0.35f}, r * 0.3f),
                                       Circle(p, {apart + r * 0.35f, y + r * 0.35f}, r * 0.3f)); },
            {1, 1, 1});
}
void Cheeks(Canvas& c, float y, float apart) {
    c.Layer([=](P p) { return std::min(Ellipse(p, {-apart, y}, 7, 4.5f), Ellipse(p, {apart, y}, 7, 4.5f)); }, Blush);
}

void Fox(Canvas& c) {
    Backdrop(c, {0.55f, 0.78f, 0.62f});
    const Rgb orange{0.95f, 0.52f, 0.18f};
    c.Layer([](P p) { return std::min(Triangle(p, {-40, 8}, {-30, 52}, {-8, 26}), Triangle(p, {40, 8}, {30, 52}, {8, 26})); }, orange);
    c.Layer([](P p) { return std::min(Triangle(p, {-32, 20}, {-28, 42}, {-16, 28}), Triangle(p, {32, 20}, {28, 42}, {16, 28})); }, Ink);
    // The face goes over the ears and hides their lower corners, so the ears need no exact fit.
    c.Layer([](P p) { return Triangle(p, {-46, 20}, {46, 20}, {0, -44}); }, orange);
    c.Layer([](P p) { return std::min(Triangle(p, {-44, 14}, {-4, 0}, {0, -44}), Triangle(p, {44, 14}, {4, 0}, {0, -44})); }, Cream);
    Eyes(c, 8, 17, 5.5f);
    c.Layer([](P p) { return Circle(p, {0, -38}, 6); }, Ink);
}

void Panda(Canvas& c) {
    Backdrop(c, {0.62f, 0.74f, 0.95f});
    c.Layer([](P p) { return std::min(Circle(p, {-32, 34}, 14), Circle(p, {32, 34}, 14)); }, Ink);
    c.Layer([](P p) { return Ellipse(p, {0, -4}, 44, 40); }, {1, 1, 1});
    c.Layer([](P p) { return std::min(Ellipse(p, {-17, 4}, 11, 14), Ellipse(p, {17, 4}, 11, 14)); }, Ink);
    // Plain white discs instead of Eyes, whose Ink pupils would vanish on the Ink patches.
    c.Layer([](P p) { return std::min(Circle(p, {-15, 6}, 4), Circle(p, {15, 6}, 4)); }, {1, 1, 1});
    c.Layer([](P p) { return Ellipse(p, {0, -16}, 7, 5); }, Ink);
    c.Layer([](P p) { return Smile(p, {0, -22}, 6, 1.6f); }, Ink);
}

void Cat(Canvas& c) {
    Backdrop(c, {0.98f, 0.80f, 0.45f});
    const Rgb grey{0.56f, 0.56f, 0.62f};
    c.Layer([](P p) { return std::min(Triangle(p, {-42, 10}, {-36, 50}, {-10, 30}), Triangle(p, {42, 10}, {36, 50}, {10, 30})); }, grey);
    c.Layer([](P p) { return std::min(Triangle(p, {-34, 20}, {-32, 40}, {-18, 30}), Triangle(p, {34, 20}, {32, 40}, {18, 30})); }, Blush);
    c.Layer([](P p) { return Ellipse(p, {0, -4}, 44, 38); }, grey);
    Eyes(c, 4, 17, 6);
    c.Layer([](P p) { return Triangle(p, {-5, -10}, {5, -10}, {0, -16}); }, Blush);
    // Two arcs of radius 5 centred 5 either side of the middle meet at (0, -18), just under the
    // nose.
    c.Layer([](P p) { return std::min(Smile(p, {-5, -18}, 5, 1.5f), Smile(p, {5, -18}, 5, 1.5f)); }, Ink);
    Cheeks(c, -14, 28);
}

void Bear(Canvas& c) {
    Backdrop(c, {0.78f, 0.64f, 0.92f});
    const Rgb brown{0.62f, 0.40f, 0.24f};
    c.Layer([](P p) { return std::min(Circle(p, {-32, 32}, 14), Circle(p, {32, 32}, 14)); }, brown);
    c.Layer([](P p) { return std::min(Circle(p, {-32, 32}, 7), Circle(p, {32, 32}, 7)); }, {0.86f, 0.66f, 0.48f});
    c.Layer([](P p) { return Ellipse(p, {0, -4}, 42, 38); }, brown);
    c.Layer([](P p) { return Ellipse(p, {0, -18}, 18, 13); }, {0.90f, 0.74f, 0.56f});
    Eyes(c, 6, 16, 5.5f);
    c.Layer([](P p) { return Ellipse(p, {0, -12}, 7, 5); }, Ink);
    c.Layer([](P p) { return Smile(p, {0, -20}, 5, 1.6f); }, Ink);
}

void Frog(Canvas& c) {
    Backdrop(c, {0.98f, 0.70f, 0.74f});
    const Rgb green{0.40f, 0.76f, 0.34f};
    c.Layer([](P p) { return std::min(Circle(p, {-22, 22}, 16), Circle(p, {22, 22}, 16)); }, green);
    c.Layer([](P p) { return Ellipse(p, {0, -10}, 46, 32); }, green);
    // The whites come after the face, which reaches up to y = 22 and would otherwise cover their
    // lower part.
    c.Layer([](P p) { return std::min(Circle(p, {-22, 24}, 10), Circle(p, {22, 24}, 10)); }, {1, 1, 1});
    Eyes(c, 24, 22, 6);
    c.Layer([](P p) { return Smile(p, {0, -8}, 20, 2.2f); }, Ink);
    Cheeks(c, -16, 30);
}

void Owl(Canvas& c) {
    Backdrop(c, {0.45f, 0.80f, 0.85f});
    const Rgb brown{0.55f, 0.42f, 0.34f};
    c.Layer([](P p) { return std::min(Triangle(p, {-40, 20}, {-38, 48}, {-18, 30}), Triangle(p, {40, 20}, {38, 48}, {18, 30})); }, brown);
    c.Layer([](P p) { return Ellipse(p, {0, -6}, 42, 42); }, brown);
    c.Layer([](P p) { return Ellipse(p, {0, -22}, 24, 18); }, {0.86f, 0.76f, 0.62f});
    c.Layer([](P p) { return std::min(Circle(p, {-17, 8}, 15), Circle(p, {17, 8}, 15)); }, Cream);
    Eyes(c, 8, 17, 7);
    // The beak fits between the eye discs: at y = -4 it reaches 6 to each side, and the discs
    // begin at 8.
    c.Layer([](P p) { return Triangle(p, {-6, -4}, {6, -4}, {0, -16}); }, {0.98f, 0.66f, 0.20f});
}

using Painter = void (*)(Canvas&);
struct Entry {
    const char* name;
    Painter paint;
};
// The order here is the order Names returns; a new avatar needs only its painter and a row.
constexpr Entry Avatars[] = {{"fox", Fox}, {"panda", Panda}, {"cat", Cat}, {"bear", Bear}, {"frog", Frog}, {"owl", Owl}};

}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<std::string>& AvatarArt::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const Entry& e : Avatars) all.emplace_back(e.name);
        return all;
    }();
    return names;
}

// Matches the name exactly, case included, and paints on a fresh canvas, so nothing carries over
// between calls.
engine::Bitmap AvatarArt::Draw(const std::string& name) {
    for (const Entry& e : Avatars)
        if (name == e.name) {
            Canvas canvas(Size);
            e.paint(canvas);
            return canvas.Image();
        }
    return {};
}

}  // namespace parlor::avatars
