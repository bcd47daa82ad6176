#include "Rendering/StencilOutlinePass.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <vector>

#include "Rendering/RenderFrame.h"
#include "Rendering/StencilBuffer.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TriangleSpans.h"
#include "engine/world/Renderer2D.h"
#include "engine/world/WorldRenderSystem.h"

namespace parlor {
namespace {

// A pixel counts as covered by a silhouette from half coverage on.
constexpr uint8_t kCoveredAlpha = 128;

std::string NextSpriteKey() {
    static std::atomic<int> next{1};
    return "StencilOutline/" + std::to_string(next++);
}

template <class F>
void ForEachPoint(engine::DrawItem& item, F&& f) {
    if (item.kind == engine::DrawKind::Mesh) {
        for (auto& v : item.vertices) f(v.position);
    } else {
        for (auto& c : item.corners) f(c);
    }
}

// Whether every silhouette is a mesh of its vertices' colours alone, each at least half opaque:
// then a pixel is covered from half on wherever a triangle covers its centre.
bool PlainMeshes(const engine::DrawList& silhouettes) {
    for (const engine::DrawItem& item : silhouettes.Items()) {
        if (item.kind != engine::DrawKind::Mesh || !item.sprite.empty()) return false;
        for (const engine::DrawVertex& v : item.vertices)
            if (!(v.color.a >= 0.51f)) return false;
    }
    return true;
}

// Each whole triangle of a mesh, as the rasteriser takes them (a triangle naming a missing
// vertex is left out).
template <class F>
void ForEachTriangle(const engine::DrawItem& item, F&& f) {
    const auto& vs = item.vertices;
    const size_t count = item.indices.empty() ? vs.size() / 3 * 3 : item.indices.size() / 3 * 3;
    auto index = [&](size_t i) -> size_t { return item.indices.empty() ? i : item.indices[i]; };
    for (size_t t = 0; t < count; t += 3) {
        const size_t i0 = index(t), i1 = index(t + 1), i2 = index(t + 2);
        if (i0 < vs.size() && i1 < vs.size() && i2 < vs.size()) f(vs[i0].position, vs[i1].position, vs[i2].position);
    }
}

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

struct StencilOutlinePass::Rim {
    std::string key;
    // The silhouettes last drawn, as placed in their region, and what they drew: the same
    // silhouettes on the same sprites draw the same rim, which is not worked out again.
    engine::DrawList silhouettes;
    int x0 = 0, y0 = 0;
    const engine::SpriteLibrary* sprites = nullptr;
    uint64_t generation = 0;
    bool valid = false;
    bool drawn = false;
    engine::DrawItem item;
    // The picture last published under `key`, and where.
    engine::Bitmap published;
    const engine::SpriteLibrary* publishedTo = nullptr;
};

StencilOutlinePass::StencilOutlinePass(OutlineMaterial outlineMaterial, uint32_t renderingLayerMask, uint8_t stencilRef)
    : _outlineMaterial(outlineMaterial), _renderingLayerMask(renderingLayerMask), _stencilRef(stencilRef), _spriteKey(NextSpriteKey()) {}

StencilOutlinePass::~StencilOutlinePass() = default;

engine::SoftwareRenderer& StencilOutlinePass::Scratch(const engine::SpriteLibrary& sprites, const engine::TextService& text) {
    if (!_scratch || _scratchSprites != &sprites || _scratchText != &text) {
        _scratch = std::make_unique<engine::SoftwareRenderer>(sprites, text);
        // A rim's region is small: on this thread alone, rather than waking band threads that
        // each set up every silhouette again for their rows.
        _scratch->SetThreadCount(1);
        _scratchSprites = &sprites;
        _scratchText = &text;
    }
    return *_scratch;
}

void StencilOutlinePass::RecordRenderGraph(RenderFrame& frame) {
    // Filtering: every world renderer sharing a bit with the mask, in drawing order.
    engine::DrawList silhouettes;
    for (engine::Renderer2D* renderer : engine::WorldRenderSystem::SortedRenderers(frame.engine))
        if ((renderer->RenderingLayerMask() & _renderingLayerMask) != 0) renderer->Populate(silhouettes, frame.camera);
    std::erase_if(silhouettes.Items(), [](const engine::DrawItem& item) {
        return item.kind == engine::DrawKind::PushClip || item.kind == engine::DrawKind::PopClip;
    });
    if (silhouettes.Size() == 0) return;

    // Only the region a rim can reach is worked on: its silhouettes' bounds and the reach around
    // them, in whole pixels from even ones, so that a picture halves into its mips along the same
    // pixel pairs wherever it starts (and a window drawing at half the list's size copies it one
    // to one). Silhouettes whose regions overlap share a rim; those of regions apart cannot meet
    // in one (each is farther than the reach from the other's region), so each region's rim is
    // what one rim over all of them would show there, and is worked out alone.
    const float width = std::max(0.0f, _outlineMaterial.width);
    const int reach = static_cast<int>(std::ceil(width)) + 2;
    struct Group {
        std::vector<size_t> items;
        float minX = std::numeric_limits<float>::max(), minY = minX;
        float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        void Place(int reachPx, int listW, int listH) {
            x0 = std::max(0, static_cast<int>(std::floor(minX)) - reachPx) & ~1;
            y0 = std::max(0, static_cast<int>(std::floor(minY)) - reachPx) & ~1;
            x1 = std::min(listW, static_cast<int>(std::ceil(maxX)) + reachPx);
            y1 = std::min(listH, static_cast<int>(std::ceil(maxY)) + reachPx);
            x1 = std::min(listW, x1 + (x1 & 1)), y1 = std::min(listH, y1 + (y1 & 1));
        }
        bool Meets(const Group& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    };
    std::vector<Group> groups;
    for (size_t i = 0; i < silhouettes.Size(); ++i) {
        Group g;
        ForEachPoint(silhouettes.Items()[i], [&](engine::Vector2& p) {
            g.minX = std::min(g.minX, p.x), g.maxX = std::max(g.maxX, p.x);
            g.minY = std::min(g.minY, p.y), g.maxY = std::max(g.maxY, p.y);
        });
        if (g.minX > g.maxX) continue;  // draws nothing
        g.items.push_back(i);
        g.Place(reach, frame.list.width, frame.list.height);
        groups.push_back(std::move(g));
    }
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < groups.size() && !merged; ++i)
            for (size_t j = i + 1; j < groups.size() && !merged; ++j) {
                if (!groups[i].Meets(groups[j])) continue;
                Group& g = groups[i];
                const Group& o = groups[j];
                g.items.insert(g.items.end(), o.items.begin(), o.items.end());
                g.minX = std::min(g.minX, o.minX), g.minY = std::min(g.minY, o.minY);
                g.maxX = std::max(g.maxX, o.maxX), g.maxY = std::max(g.maxY, o.maxY);
                g.Place(reach, frame.list.width, frame.list.height);
                groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
            }
    }
    // In the order of their first silhouettes, which keeps each rim's place from frame to frame.
    for (Group& g : groups) std::sort(g.items.begin(), g.items.end());
    std::sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) { return a.items.front() < b.items.front(); });
    for (size_t k = 0; k < groups.size(); ++k) {
        const Group& g = groups[k];
        if (g.x1 <= g.x0 || g.y1 <= g.y0) continue;
        if (_rims.size() <= k) {
            _rims.push_back(std::make_unique<Rim>());
            _rims.back()->key = k == 0 ? _spriteKey : _spriteKey + "#" + std::to_string(k + 1);
        }
        engine::DrawList part;
        for (size_t i : g.items) part.Add(silhouettes.Items()[i]);
        DrawRim(frame, std::move(part), g.x0, g.y0, g.x1, g.y1, *_rims[k]);
    }
}

bool StencilOutlinePass::OnlyRimsReplacedSince(const engine::SpriteLibrary& sprites, uint64_t generation) const {
    for (const std::string& key : sprites.ReplacedSince(generation))
        if (key != _spriteKey && !(key.size() > _spriteKey.size() && key.starts_with(_spriteKey) && key[_spriteKey.size()] == '#'))
            return false;
    return true;
}

void StencilOutlinePass::DrawRim(RenderFrame& frame, engine::DrawList silhouettes, int x0, int y0, int x1, int y1, Rim& last) {
    const float width = std::max(0.0f, _outlineMaterial.width);
    const int w = x1 - x0, h = y1 - y0;

    // Step 1, the stencil write: the objects' own shapes, no colour, whatever covers them.
    for (engine::DrawItem& item : silhouettes.Items()) {
        item.color = engine::Color::White();
        ForEachPoint(item, [&](engine::Vector2& p) { p -= engine::Vector2(static_cast<float>(x0), static_cast<float>(y0)); });
    }
    silhouettes.width = w;
    silhouettes.height = h;
    silhouettes.clearColor = engine::Color::Clear();
    if (last.valid && last.sprites == &frame.sprites && last.x0 == x0 && last.y0 == y0 &&
        (last.generation == frame.sprites.Generation() || OnlyRimsReplacedSince(frame.sprites, last.generation)) &&
        last.silhouettes.SameFrame(silhouettes)) {
        if (last.drawn) frame.list.Add(last.item);
        return;
    }
    last.silhouettes = silhouettes;
    last.x0 = x0, last.y0 = y0;
    last.sprites = &frame.sprites;
    last.generation = frame.sprites.Generation();
    last.valid = true;
    last.drawn = false;
    StencilBuffer stencil(w, h);
    std::vector<uint8_t> inside(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    bool any = false;
    if (PlainMeshes(silhouettes)) {
        // Any triangle covering a pixel's centre covers it from half on: its pixels are marked
        // straight from the triangles' spans, as the rasteriser would cover them.
        for (const engine::DrawItem& item : silhouettes.Items())
            ForEachTriangle(item, [&](engine::Vector2 a, engine::Vector2 b, engine::Vector2 c) {
                engine::TriangleSpans spans;
                if (!spans.Set(a, b, c)) return;
                for (int y = std::max(0, spans.Top()); y < std::min(h, spans.Bottom()); ++y) {
                    int xs = 0, xe = 0;
                    spans.Row(y, 0, w, xs, xe);
                    if (xs >= xe) continue;
                    std::fill(inside.begin() + static_cast<std::ptrdiff_t>(y) * w + xs, inside.begin() + static_cast<std::ptrdiff_t>(y) * w + xe, 1);
                    any = true;
                }
            });
    } else {
        engine::SoftwareRenderer& scratch = Scratch(frame.sprites, frame.text);
        scratch.Render(silhouettes);
        const engine::Bitmap& coverage = scratch.GetBitmap();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (coverage.At(x, y)[3] >= kCoveredAlpha) {
                    inside[static_cast<size_t>(y) * w + x] = 1;
                    any = true;
                }
    }
    if (!any) return;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (inside[static_cast<size_t>(y) * w + x]) stencil.Replace(x, y, _stencilRef, _stencilRef);

    // Step 2, the outline material: the silhouettes widened by the outline width with a soft
    // outer edge, from the distance to the nearest covered pixel of an edge.
    const float far = width + 1;
    std::vector<float> distance(inside.size(), far);
    const int radius = static_cast<int>(std::ceil(width + 0.5f));
    auto isInside = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && inside[static_cast<size_t>(y) * w + x]; };
    // The items move every frame they are outlined: the offsets' distances are worked out once
    // and the square around an edge pixel is clipped to the region before its loop.
    const int span = 2 * radius + 1;
    std::vector<float> offsetDistance(static_cast<size_t>(span) * static_cast<size_t>(span));
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            offsetDistance[static_cast<size_t>(dy + radius) * span + static_cast<size_t>(dx + radius)] =
                std::sqrt(static_cast<float>(dx * dx + dy * dy));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!isInside(x, y) || (isInside(x - 1, y) && isInside(x + 1, y) && isInside(x, y - 1) && isInside(x, y + 1))) continue;
            const int dx0 = std::max(-radius, -x), dx1 = std::min(radius, w - 1 - x);
            const int dy0 = std::max(-radius, -y), dy1 = std::min(radius, h - 1 - y);
            for (int dy = dy0; dy <= dy1; ++dy) {
                float* row = &distance[static_cast<size_t>(y + dy) * w + static_cast<size_t>(x)];
                const float* offsets = &offsetDistance[static_cast<size_t>(dy + radius) * span + static_cast<size_t>(radius)];
                for (int dx = dx0; dx <= dx1; ++dx) row[dx] = std::min(row[dx], offsets[dx]);
            }
        }
    }
    engine::Bitmap rim(w, h);
    bool drawn = false;
    const engine::Color c = _outlineMaterial.color;
    const uint8_t red = ToByte(c.r), green = ToByte(c.g), blue = ToByte(c.b);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Most of the region lies beyond the rim's reach: that test first, the stencil's after.
            float cover = std::clamp(width + 0.5f - distance[static_cast<size_t>(y) * w + x], 0.0f, 1.0f);
            if (cover <= 0) continue;
            // The stencil test: compare NotEqual against the reference, writing nothing.
            if (!stencil.NotEqual(x, y, _stencilRef, _stencilRef)) continue;
            rim.SetPixel(x, y, {red, green, blue, ToByte(c.a * cover)});
            drawn = true;
        }
    }
    if (!drawn) return;

    // A rim that did not change is not published again: replacing a sprite makes a window
    // renderer let go of every texture it holds.
    if (last.publishedTo != &frame.sprites || !frame.sprites.Find(last.key) || last.published.Width() != rim.Width() ||
        last.published.Height() != rim.Height() || last.published.Data() != rim.Data()) {
        last.published = rim;
        last.publishedTo = &frame.sprites;
        frame.sprites.Add(last.key, std::move(rim));
    }
    engine::DrawItem item;
    item.kind = engine::DrawKind::Quad;
    item.sprite = last.key;
    item.color = engine::Color::White();
    const float left = static_cast<float>(x0), top = static_cast<float>(y0), right = static_cast<float>(x1), bottom = static_cast<float>(y1);
    item.corners[0] = {left, bottom};
    item.corners[1] = {left, top};
    item.corners[2] = {right, top};
    item.corners[3] = {right, bottom};
    last.generation = frame.sprites.Generation();  // after its own rim's
    last.drawn = true;
    last.item = item;
    frame.list.Add(std::move(item));
}

}  // namespace parlor
