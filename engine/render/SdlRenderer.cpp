#include "engine/render/SdlRenderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <set>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Console.h"
#include "engine/platform/Window.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TriangleSpans.h"
#include "engine/text/Glyph.h"
#include "engine/text/TextService.h"

namespace engine {

namespace {

constexpr float Pi = 3.14159265358979f;
// Text runs not drawn for this many frames give their textures back.
constexpr int kTextIdleFrames = 120;
// Text textures are drawn in tiles of this many texels a side; tiles without ink are left out.
constexpr int kTextTile = 8;
// A sprite's texels are also classed in blocks this many a side (flat colour, clear or mixed),
// so that a sprite stretched large draws only its mixed blocks with its texture.
constexpr int kBlock = 4;
// A stretched sprite is cut along its blocks where they are at least this many pixels a side.
constexpr float kBlockPixels = 12;
// An opaque plain part of a quad at least this many pixels in area hides what earlier items drew
// under it.
constexpr float kOccluderPixels = 64 * 64;
// A sprite's quad at most this many pixels in area draws its flat part with its texture, in the
// same draw as its textured part: one call instead of two, for little more texturing.
constexpr float kSmallPixels = 128 * 128;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255)); }

struct SpriteKey {
    const Sprite* sprite;
    int level;
    bool operator==(const SpriteKey&) const = default;
};
struct SpriteKeyHash {
    size_t operator()(const SpriteKey& k) const { return std::hash<const void*>()(k.sprite) ^ (static_cast<size_t>(k.level) * 0x9e3779b97f4a7c15ull); }
};

// A sprite's texture at one level of detail, with what drawing it can skip.
struct SpriteEntry {
    SDL_Texture* texture = nullptr;
    bool opaque = false;  // every texel has full alpha: drawn without blending
    // Rectangles where filtering reads texels of one premultiplied colour only, as texture
    // fractions (left, bottom, right, top; v up): drawn as plain quads, no texture reads. Up to
    // three: grown evenly, wide first and tall first, which together cover a rounded panel but
    // for its corners.
    struct Rect {
        float u0, v0, u1, v1;
    };
    Rect flat[3];
    int flatCount = 0;
    Rgba8 flatColor;
    // Each block of kBlock texels (rows top down), with the texel around it that filtering reads.
    enum class Block : uint8_t { Mixed, Flat, Clear };
    std::vector<Block> blocks;
    int blocksX = 0, blocksY = 0;
    int texelsW = 0, texelsH = 0;
    // The class of the texels a cell between texture fractions u0..u1, v0..v1 (v up) reads.
    Block Classify(float u0, float v0, float u1, float v1) const {
        if (blocks.empty()) return Block::Mixed;
        auto index = [](float texel, int count) { return std::clamp(static_cast<int>(std::floor(texel / kBlock)), 0, count - 1); };
        int bx0 = index(u0 * texelsW, blocksX), bx1 = index(u1 * texelsW - 1e-3f, blocksX);
        int by0 = index((1 - v1) * texelsH, blocksY), by1 = index((1 - v0) * texelsH - 1e-3f, blocksY);
        Block seen = blocks[static_cast<size_t>(by0) * blocksX + bx0];
        for (int y = by0; y <= by1; ++y)
            for (int x = bx0; x <= bx1; ++x)
                if (blocks[static_cast<size_t>(y) * blocksX + x] != seen) return Block::Mixed;
        return seen;
    }
};

// Stops along one side of a quad: where its slices and its flat part begin and end, as a
// fraction of the side and of the texture.
struct Axis {
    struct Stop {
        float local, tex;
    };
    static constexpr int kMost = 48;
    Stop stops[kMost];  // four slice edges, two edges of each of three flat rectangles, block edges
    int count = 0;
    void Add(float local, float tex) { stops[count++] = {local, tex}; }
    // A stop at side fraction `local`, its texture fraction through the slice it falls in.
    void SplitAt(float local) { SplitBy(&Stop::local, &Stop::tex, local); }
    // A stop at texture fraction `tex`, placed through the slice it falls in.
    void Split(float tex) { SplitBy(&Stop::tex, &Stop::local, tex); }
    // A stop whose `key` fraction is `value`, its `other` fraction interpolated between the stops
    // around it.
    void SplitBy(float Stop::*key, float Stop::*other, float value) {
        if (count == kMost) return;
        for (int i = 0; i + 1 < count; ++i) {
            const Stop &a = stops[i], &b = stops[i + 1];
            if (value <= a.*key || value >= b.*key) continue;
            Stop stop;
            stop.*key = value;
            stop.*other = a.*other + (b.*other - a.*other) * (value - a.*key) / (b.*key - a.*key);
            for (int k = count; k > i + 1; --k) stops[k] = stops[k - 1];
            stops[i + 1] = stop;
            ++count;
            return;
        }
    }
};

// The rectangle of texels equal to the seed's (texels x0..x1, y0..y1, rows top down), grown a
// texel at a time on every side that stays one colour; `first` 1 grows across as far as it goes
// before growing up and down, 2 the other way round, 0 evenly. False when the seed is not one colour.
bool GrowFlat(const Bitmap& image, int& x0, int& y0, int& x1, int& y1, int first = 0) {
    const uint8_t* seed = image.At(x0, y0);
    auto same = [&](int ax, int ay, int bx, int by) {
        for (int y = ay; y < by; ++y)
            for (int x = ax; x < bx; ++x)
                if (std::memcmp(image.At(x, y), seed, 4) != 0) return false;
        return true;
    };
    if (!same(x0, y0, x1, y1)) return false;
    auto grow = [&](bool across, bool upDown) {
        for (bool grew = true; grew;) {
            grew = false;
            if (across && x0 > 0 && same(x0 - 1, y0, x0, y1)) --x0, grew = true;
            if (across && x1 < image.Width() && same(x1, y0, x1 + 1, y1)) ++x1, grew = true;
            if (upDown && y0 > 0 && same(x0, y0 - 1, x1, y0)) --y0, grew = true;
            if (upDown && y1 < image.Height() && same(x0, y1, x1, y1 + 1)) ++y1, grew = true;
        }
    };
    if (first == 1) grow(true, false);
    if (first == 2) grow(false, true);
    grow(true, true);
    return true;
}

struct TextEntry {
    SDL_Texture* texture = nullptr;  // null: nothing to draw (blank text, no fonts)
    int width = 0, height = 0;       // texture size in output pixels
    int inkX = 0, inkY = 0;          // texture's top-left from the block's top-left, in output pixels
    Vector2 block;                   // laid-out size (widest line, all lines) in output pixels
    std::vector<SDL_Rect> inked;     // the texture's parts with ink, in texels: only these are drawn
    int lastUsed = 0;
};

// Rows of the window's pixels (0x00RRGGBB words), four at a time where the compiler's vectors
// allow: red and blue of a pixel in two 16-bit lanes, green in a third, each lane multiplied on
// its own. A pixel blended with alpha a is (src w + dst (256 - w)) / 256, w = a + a / 128.
typedef uint32_t U32x4 __attribute__((vector_size(16)));
typedef uint16_t U16x8 __attribute__((vector_size(16)));

// `alpha` (0..255) times `by` (0..255) over 255, rounded.
template <class T>
T ScaledAlpha(T alpha, T by) {
    const T t = alpha * by + 128;
    return (t + (t >> 8)) >> 8;
}

// `src` (alpha in the top byte) over `dst`, its alpha times `by`.
template <class T>
T BlendPixels(T src, T dst, T by, bool scaled) {
    T a = src >> 24;
    if (scaled) a = ScaledAlpha(a, by);
    const T w = a + (a >> 7);
    if constexpr (std::is_same_v<T, uint32_t>) {
        const uint32_t rest = 256 - w;
        return ((((src & 0xFF00FF) * w + (dst & 0xFF00FF) * rest) >> 8) & 0xFF00FF) |
               ((((src & 0xFF00) * w + (dst & 0xFF00) * rest) >> 8) & 0xFF00);
    } else {
        const T w2 = w | (w << 16), rest2 = 0x01000100u - w2;
        auto lanes = [&](T s, T d) { return (T)(((U16x8)s * (U16x8)w2 + (U16x8)d * (U16x8)rest2) >> 8); };
        const T rb = lanes(src & 0xFF00FF, dst & 0xFF00FF) & 0xFF00FF;
        const T g = lanes((src >> 8) & 0xFF, (dst >> 8) & 0xFF) & 0xFF;
        return rb | (g << 8);
    }
}

// `src`'s colour times `tint` (0x00RRGGBB), each channel over 255, rounded; its alpha kept.
template <class T>
T TintedPixels(T src, T tintRb, T tintG) {
    if constexpr (std::is_same_v<T, uint32_t>) {
        auto channel = [&](int shift, uint32_t by) { return ScaledAlpha<uint32_t>((src >> shift) & 0xFF, by) << shift; };
        return (src & 0xFF000000u) | channel(16, tintRb >> 16) | channel(8, tintG) | channel(0, tintRb & 0xFF);
    } else {
        auto lanes = [](T c, T by) {
            const U16x8 t = (U16x8)c * (U16x8)by + 128;
            return (T)((t + (t >> 8)) >> 8);
        };
        return (src & 0xFF000000u) | lanes(src & 0xFF00FF, tintRb) | (lanes((src >> 8) & 0xFF, tintG) << 8);
    }
}

// `count` pixels of `row` blended with `from`'s (alpha in their top byte), their colour times
// `tint` and their alpha times `alpha`; or, not `blended`, replaced by them.
void CopyRow(uint32_t* row, const uint32_t* from, int count, uint32_t tint, uint32_t alpha, bool blended) {
    const bool tinted = tint != 0xFFFFFF, scaled = alpha != 255;
    if (!blended && !tinted) {
        std::memcpy(row, from, static_cast<size_t>(count) * 4);
        return;
    }
    const uint32_t rb = tint & 0xFF00FF, g = (tint >> 8) & 0xFF;
    const U32x4 rb4 = {rb, rb, rb, rb}, g4 = {g, g, g, g}, by = {alpha, alpha, alpha, alpha};
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        U32x4 s, d;
        std::memcpy(&s, from + x, sizeof s);
        if (blended) {
            // Four transparent texels leave their pixels as the blend would; four opaque ones at
            // full alpha replace them (a sprite's clear surround, its solid inside).
            const uint32_t any = (s[0] | s[1] | s[2] | s[3]) >> 24, all = (s[0] & s[1] & s[2] & s[3]) >> 24;
            if (any == 0) continue;
            if (all == 255 && !scaled) {
                if (tinted) s = TintedPixels<U32x4>(s, rb4, g4);
                d = s & 0xFFFFFF;
                std::memcpy(row + x, &d, sizeof d);
                continue;
            }
        }
        std::memcpy(&d, row + x, sizeof d);
        if (tinted) s = TintedPixels<U32x4>(s, rb4, g4);
        d = blended ? BlendPixels<U32x4>(s, d, by, scaled) : s;
        std::memcpy(row + x, &d, sizeof d);
    }
    for (; x < count; ++x) {
        const uint32_t s = tinted ? TintedPixels<uint32_t>(from[x], rb, g) : from[x];
        row[x] = blended ? BlendPixels<uint32_t>(s, row[x], alpha, scaled) : s;
    }
}

// `count` pixels of `row` blended with one colour (0x00RRGGBB) of alpha `a`.
void BlendRow(uint32_t* row, int count, uint32_t color, uint32_t a) {
    const uint32_t src = a << 24 | color;
    int x = 0;
    const U32x4 s = {src, src, src, src}, by = {255, 255, 255, 255};
    for (; x + 4 <= count; x += 4) {
        U32x4 d;
        std::memcpy(&d, row + x, sizeof d);
        d = BlendPixels<U32x4>(s, d, by, false);
        std::memcpy(row + x, &d, sizeof d);
    }
    for (; x < count; ++x) row[x] = BlendPixels<uint32_t>(src, row[x], 255, false);
}

void FillRow(uint32_t* row, int count, uint32_t color) {
    const U32x4 c = {color, color, color, color};
    int x = 0;
    for (; x + 4 <= count; x += 4) std::memcpy(row + x, &c, sizeof c);
    for (; x < count; ++x) row[x] = color;
}

// Level of the sprite's mip chain whose texels are closest to one per screen pixel, never
// smaller than it: the software renderer's choice, so both sample the same image.
int MipLevel(const Sprite& sprite, float texelsPerPixel) {
    int level = 0;
    while (texelsPerPixel >= 2 && level < static_cast<int>(sprite.mips.size())) {
        texelsPerPixel /= 2;
        ++level;
    }
    return level;
}

}  // namespace

struct SdlRenderer::Impl {
    SDL_Renderer* renderer = nullptr;
    const SpriteLibrary& sprites;
    const TextService& text;
    // Premultiplied textures and colours with a matching blend; renderers that cannot compose
    // blend modes get straight alpha and SDL's ordinary blend instead.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    bool premultiplied = false;
    // SDL's software renderer draws into the window's surface, which keeps its pixels between
    // presents: a frame need only redraw what changed. A GL back buffer is undefined after a swap.
    bool keepsPixels = false;
    double damagedArea = 0;  // output pixels the last frame drawn redrew
    size_t baseClips = 0;  // clips under the list's own: the damaged box being redrawn
    FrameDamage::TextBounds textBounds;

    std::unordered_map<SpriteKey, SpriteEntry, SpriteKeyHash> spriteTextures;
    // Whether every texel of a sprite has full alpha, and whether all are one colour (then the
    // sprite draws as that colour).
    struct Texels {
        bool opaque = true;
        bool uniform = true;
        Rgba8 color;
    };
    std::unordered_map<const Sprite*, Texels> spriteTexels;
    uint64_t spriteGeneration = 0;
    std::unordered_map<std::string, TextEntry> textTextures;
    int textTexturesMade = 0;
    int lastSweep = 0;

    DrawList shown;  // the last list drawn
    bool hasShown = false;
    bool invalid = true;
    bool lastPresented = false;
    int frames = 0;
    int outputW = 0, outputH = 0;  // the letterboxed picture, in output pixels
    int logicalW = 0, logicalH = 0;
    float scale = 1;  // output pixels per list pixel

    // Per-frame scratch, kept to reuse its memory.
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<SDL_Rect> clips;
    std::vector<SDL_Rect> damageBoxes, presented;
    std::vector<int> flatIndices;
    std::vector<SDL_Vertex> grid;
    std::vector<int> texturedIndices;
    std::vector<SDL_Vertex> ramps;  // a quad's cells drawn as gradients
    std::vector<int> rampIndices;
    std::vector<int> pendingTriangles;  // a batch's triangles not drawn as rectangles, in order
    bool drawingLayer = false;  // drawing into the kept picture, not the window
    // SDL's software renderer: stretched parts of sprites' textures at the size they are drawn.
    struct StretchedKey {
        SDL_Texture* source;
        float s0, s1, t0, t1;
        int w, h;
        uint8_t r, g, b;
        bool operator==(const StretchedKey&) const = default;
    };
    struct StretchedKeyHash {
        size_t operator()(const StretchedKey& k) const {
            size_t h = std::hash<const void*>()(k.source);
            for (float f : {k.s0, k.s1, k.t0, k.t1}) h = h * 0x100000001b3ull ^ std::hash<float>()(f);
            return h * 0x100000001b3ull ^ (static_cast<size_t>(k.w) << 40 ^ static_cast<size_t>(k.h) << 24 ^
                                           static_cast<size_t>(k.r) << 16 ^ static_cast<size_t>(k.g) << 8 ^ k.b);
        }
    };
    // The copy's pixels in the window's layout (alpha, red, green, blue; straight), written into
    // the window by the renderer itself; an SDL texture of them is made only when SDL draws it.
    struct StretchedEntry {
        std::vector<uint32_t> pixels;
        int w = 0, h = 0;
        bool opaque = false;
        SDL_Texture* texture = nullptr;
        int lastUsed = 0;
        size_t bytes = 0;
    };
    std::unordered_map<StretchedKey, StretchedEntry, StretchedKeyHash> stretched;
    size_t stretchedBytes = 0;
    static constexpr size_t kStretchedBytes = size_t{8} << 20;
    static constexpr int kStretchedIdleFrames = 60;
    std::unordered_map<SDL_Texture*, const Bitmap*> textureImages;  // each sprite texture's texels
    // With SDL's software renderer, each sprite's and text's texture's texels in the window's layout.
    struct TexturePixels {
        std::vector<uint32_t> words;
        int w = 0, h = 0;
    };
    std::unordered_map<SDL_Texture*, TexturePixels> texturePixels;
    std::vector<int> tapX, tapY, weightX, weightY;
    std::vector<uint32_t> columnA, columnB;
    std::string textKey;
    bool reportedBadMesh = false;
    // Draws of one texture (or none) and one blend mode, drawn as one call. A draw joins the
    // latest batch of its kind when nothing drawn after that batch overlaps it, so the picture
    // is the same as drawing in list order.
    struct Batch {
        SDL_Texture* texture = nullptr;
        SDL_BlendMode mode = SDL_BLENDMODE_NONE;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        struct Box {
            SDL_FRect bounds;
            size_t item;  // an item's own parts never overlap
        };
        std::vector<Box> boxes;  // each draw's
        // Holds untextured parts of a sprite drawn edge to edge with its textured ones, which SDL
        // rasterises: its triangles are SDL's too, so that the parts meet without a seam.
        bool besideSdl = false;
    };
    bool besideTextured = false;  // the draws being flushed are such parts
    size_t currentItem = 0;
    // What of the item being drawn shows through the dimmers drawn after it; per item of the
    // frame, and which items are dimmers (kLeftOut: folded or drawn as the clear; kFilled: drawn
    // as one blended fill).
    float shade = 1;
    std::vector<float> shades;
    static constexpr uint8_t kLeftOut = 1, kFilled = 2;
    std::vector<uint8_t> dimmers;
    // A dimmer is folded into the colours under it, sparing a blended pass over the picture, but
    // when the software renderer draws over a copy of what is under it (`underDimmer`): then it
    // is one blended fill, and a fading dimmer need not redraw what is under it.
    // The picture under the top dimmer, undarkened, the size of the window: `items` are what
    // drew it. Made when a dimmer first shows, dropped after kCopyIdleFrames without one.
    struct UnderDimmer {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        bool valid = false;
        DrawList items;
        int lastUsed = 0;
    } underDimmer;
    static constexpr int kCopyIdleFrames = 300;
    bool reusedUnderDimmer = false;  // the last frame drawn copied the picture under its dimmer
    size_t layerItems = 0;           // the items the last frame drawn copied from it
    // Without a dimmer, the copy holds items that stayed the same this many frames drawn in a row,
    // at least this many of them.
    static constexpr int kLayerFrames = 3;
    static constexpr size_t kLayerItems = 4;
    size_t stableItems = 0;  // the leading items the last `stableFrames` frames drawn shared
    int stableFrames = 0;
    // The clear's colour where the first rectangle drawn on it, made the clear, leaves the picture.
    std::vector<DrawItem> gaps;
    // Rectangles (list coordinates, within their clips) that an item paints opaque from edge to
    // edge: the cells of an earlier quad that lie wholly inside one are overwritten, so they are
    // not drawn. `hiders` are the ones over the quad being drawn.
    struct Occluder {
        float x0, y0, x1, y1;
        size_t item;
    };
    std::vector<Occluder> occluders, hiders;
    std::vector<SDL_Rect> occluderClips;
    static constexpr size_t kOpenBatches = 8;
    std::vector<Batch> batches;  // the first `openBatches` are waiting to be drawn
    size_t openBatches = 0;
    int drawCalls = 0;  // in the last frame drawn
    double area = 0;  // output pixels the last frame's triangles cover, counted again where they overlap
    double texturedArea = 0;  // of which textured

    Impl(SDL_Renderer* r, const SpriteLibrary& s, const TextService& t) : renderer(r), sprites(s), text(t) {
        textBounds = [this](const DrawItem& item, DamageBox& out) { return TextBox(item, out); };
    }

    ~Impl() {
        ForgetStretched();
        if (underDimmer.texture) SDL_DestroyTexture(underDimmer.texture);
        for (auto& [key, entry] : spriteTextures) SDL_DestroyTexture(entry.texture);
        for (auto& [key, entry] : textTextures)
            if (entry.texture) SDL_DestroyTexture(entry.texture);
        SDL_DestroyRenderer(renderer);
    }

    // With the darkening of the dimmers over the item being drawn (`shade`).
    SDL_Color VertexColor(Color c) const {
        float a = Clamp01(c.a);
        if (!premultiplied) return {ToByte(c.r * shade), ToByte(c.g * shade), ToByte(c.b * shade), ToByte(a)};
        float k = a * shade;
        return {ToByte(Clamp01(c.r) * k), ToByte(Clamp01(c.g) * k), ToByte(Clamp01(c.b) * k), ToByte(a)};
    }

    // Both colours straight; the product as the vertex colour.
    SDL_Color Modulated(Color a, Color b) const { return VertexColor({a.r * b.r, a.g * b.g, a.b * b.b, Clamp01(a.a) * Clamp01(b.a)}); }

    SDL_Texture* MakeTexture(int w, int h, std::vector<uint8_t>& premultipliedRgba, SDL_ScaleMode scaling = SDL_ScaleModeLinear) {
        // SDL's software blitters have fast paths only between layouts that match the window's
        // (alpha in the top byte, then red, green, blue), and its filtered scaling converts and
        // allocates on every copy: there, textures take that layout and are sampled nearest, as
        // its triangles are.
        if (keepsPixels) scaling = SDL_ScaleModeNearest;
        if (!premultiplied) ToStraight(w, h, premultipliedRgba, scaling != SDL_ScaleModeNearest);
        const Uint32 format = keepsPixels ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32;
        if (keepsPixels)
            SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, premultipliedRgba.data(), w * 4, format, premultipliedRgba.data(), w * 4);
        SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!texture) {
            Console::LogError(std::string("RendererTextureFailed: ") + SDL_GetError());
            return nullptr;
        }
        SDL_UpdateTexture(texture, nullptr, premultipliedRgba.data(), w * 4);
        SDL_SetTextureBlendMode(texture, blend);
        SDL_SetTextureScaleMode(texture, scaling);
        if (keepsPixels) {
            // Its texels as the window's words, for the copies the renderer writes itself.
            TexturePixels& kept = texturePixels[texture];
            kept.w = w, kept.h = h;
            kept.words.resize(static_cast<size_t>(w) * h);
            std::memcpy(kept.words.data(), premultipliedRgba.data(), kept.words.size() * 4);
        }
        return texture;
    }

    void DestroyTexture(SDL_Texture* texture) {
        if (!texture) return;
        texturePixels.erase(texture);
        SDL_DestroyTexture(texture);
    }

    // Straight alpha for SDL's ordinary blend. Where the texture is filtered, fully transparent
    // texels take a neighbour's colour so that filtering does not darken edges; sampled nearest,
    // a transparent texel leaves the picture alone whatever its colour.
    static void ToStraight(int w, int h, std::vector<uint8_t>& px, bool filtered) {
        for (size_t i = 0; i < px.size(); i += 4) {
            int a = px[i + 3];
            if (a == 0 || a == 255) continue;
            for (int c = 0; c < 3; ++c) px[i + c] = static_cast<uint8_t>(std::min(255, (px[i + c] * 255 + a / 2) / a));
        }
        if (!filtered) return;
        std::vector<uint8_t> source = px;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                size_t i = (static_cast<size_t>(y) * w + x) * 4;
                if (source[i + 3] != 0) continue;
                for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                    int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    size_t n = (static_cast<size_t>(ny) * w + nx) * 4;
                    if (source[n + 3] == 0) continue;
                    std::memcpy(&px[i], &source[n], 3);
                    break;
                }
            }
    }

    // Lets go of what was made from the sprites replaced since the last look (only those: a
    // picture a pass publishes again every frame leaves every other texture standing), and adds
    // their keys to `replaced`.
    void ForgetReplacedSprites() {
        if (sprites.Generation() == spriteGeneration) return;
        for (std::string& key : sprites.ReplacedSince(spriteGeneration)) {
            // A replaced sprite keeps its place in the library: the same address, new texels.
            const Sprite* sprite = sprites.Find(key);
            replaced.insert(std::move(key));
            if (!sprite) continue;
            spriteTexels.erase(sprite);
            for (auto it = spriteTextures.begin(); it != spriteTextures.end();) {
                if (it->first.sprite != sprite) {
                    ++it;
                    continue;
                }
                for (auto s = stretched.begin(); s != stretched.end();) {
                    if (s->first.source != it->second.texture) {
                        ++s;
                        continue;
                    }
                    if (s->second.texture) SDL_DestroyTexture(s->second.texture);
                    stretchedBytes -= s->second.bytes;
                    s = stretched.erase(s);
                }
                textureImages.erase(it->second.texture);
                DestroyTexture(it->second.texture);
                it = spriteTextures.erase(it);
            }
        }
        spriteGeneration = sprites.Generation();
    }
    // Keys of the sprites replaced since the last frame drawn: the items that draw them changed.
    std::set<std::string, std::less<>> replaced;
    bool Replaced(const DrawItem& item) const { return !item.sprite.empty() && replaced.contains(item.sprite); }

    const Texels& TexelsOf(const Sprite& sprite) {
        ForgetReplacedSprites();
        auto [it, added] = spriteTexels.try_emplace(&sprite);
        if (added) {
            Texels& t = it->second;
            const auto& px = sprite.image.Data();
            if (px.size() >= 4) t.color = {px[0], px[1], px[2], px[3]};
            for (size_t i = 0; i + 3 < px.size() && (t.opaque || t.uniform); i += 4) {
                t.opaque = t.opaque && px[i + 3] == 255;
                t.uniform = t.uniform && std::memcmp(&px[i], &px[0], 4) == 0;
            }
            t.uniform = t.uniform && px.size() >= 4;
        }
        return it->second;
    }
    bool Opaque(const Sprite& sprite) { return TexelsOf(sprite).opaque; }

    // Null texture when SDL could not make one.
    const SpriteEntry& SpriteTexture(const Sprite& sprite, int level) {
        ForgetReplacedSprites();
        SpriteKey key{&sprite, level};
        if (auto it = spriteTextures.find(key); it != spriteTextures.end()) return it->second;
        const Bitmap& image = level == 0 ? sprite.image : sprite.mips[level - 1];
        SpriteEntry entry;
        entry.opaque = Opaque(sprite);  // halvings of opaque texels stay opaque
        // Seed the flat part with a sliced sprite's middle, else with the centre texel.
        int w = image.Width(), h = image.Height();
        float toLevel = static_cast<float>(w) / std::max(1, sprite.Width());
        const auto& b = sprite.border;
        int x0 = static_cast<int>(std::ceil(b[0] * toLevel)), x1 = w - static_cast<int>(std::ceil(b[2] * toLevel));
        int y0 = static_cast<int>(std::ceil(b[3] * toLevel)), y1 = h - static_cast<int>(std::ceil(b[1] * toLevel));
        bool seeded = w > 0 && h > 0 && sprite.HasBorder() && x0 < x1 && y0 < y1 && GrowFlat(image, x0, y0, x1, y1);
        if (!seeded && w > 0 && h > 0) x0 = w / 2, y0 = h / 2, x1 = x0 + 1, y1 = y0 + 1;
        const int seed[4] = {x0, y0, x1, y1};
        for (int first = 0; first < 3; ++first) {
            int r[4] = {seed[0], seed[1], seed[2], seed[3]};
            if (w <= 0 || h <= 0 || !GrowFlat(image, r[0], r[1], r[2], r[3], first)) break;
            // Bilinear reads reach half a texel past a sample; the image's edge is clamped.
            float u0 = r[0] == 0 ? 0 : r[0] + 0.5f, u1 = r[2] == w ? static_cast<float>(w) : r[2] - 0.5f;
            float t0 = r[1] == 0 ? 0 : r[1] + 0.5f, t1 = r[3] == h ? static_cast<float>(h) : r[3] - 0.5f;
            if (u0 >= u1 || t0 >= t1) continue;
            SpriteEntry::Rect rect{u0 / w, 1 - t1 / h, u1 / w, 1 - t0 / h};
            bool inside = false;  // one already found holds it
            for (int i = 0; i < entry.flatCount; ++i) {
                const SpriteEntry::Rect& o = entry.flat[i];
                inside = inside || (o.u0 <= rect.u0 && o.v0 <= rect.v0 && o.u1 >= rect.u1 && o.v1 >= rect.v1);
            }
            if (!inside) entry.flat[entry.flatCount++] = rect;
            const uint8_t* c = image.At(r[0], r[1]);
            entry.flatColor = {c[0], c[1], c[2], c[3]};
        }
        ClassifyBlocks(image, entry);
        std::vector<uint8_t> pixels = image.Data();
        entry.texture = MakeTexture(w, h, pixels);
        if (entry.texture) textureImages[entry.texture] = &image;
        return spriteTextures.emplace(key, std::move(entry)).first->second;
    }

    static void ClassifyBlocks(const Bitmap& image, SpriteEntry& entry) {
        int w = image.Width(), h = image.Height();
        if (w < 2 * kBlock && h < 2 * kBlock) return;  // too small to be worth cutting
        entry.texelsW = w, entry.texelsH = h;
        entry.blocksX = (w + kBlock - 1) / kBlock, entry.blocksY = (h + kBlock - 1) / kBlock;
        entry.blocks.assign(static_cast<size_t>(entry.blocksX) * entry.blocksY, SpriteEntry::Block::Mixed);
        const uint8_t flat[4] = {entry.flatColor.r, entry.flatColor.g, entry.flatColor.b, entry.flatColor.a};
        for (int by = 0; by < entry.blocksY; ++by)
            for (int bx = 0; bx < entry.blocksX; ++bx) {
                bool clear = true, same = entry.flatCount > 0;
                int x0 = std::max(0, bx * kBlock - 1), x1 = std::min(w, bx * kBlock + kBlock + 1);
                int y0 = std::max(0, by * kBlock - 1), y1 = std::min(h, by * kBlock + kBlock + 1);
                for (int y = y0; y < y1 && (clear || same); ++y)
                    for (int x = x0; x < x1; ++x) {
                        const uint8_t* px = image.At(x, y);
                        clear = clear && px[3] == 0;
                        same = same && std::memcmp(px, flat, 4) == 0;
                    }
                entry.blocks[static_cast<size_t>(by) * entry.blocksX + bx] =
                    clear ? SpriteEntry::Block::Clear : same ? SpriteEntry::Block::Flat : SpriteEntry::Block::Mixed;
            }
    }

    void UpdateOutput(const DrawList& list) {
        int listW = std::max(1, list.width), listH = std::max(1, list.height);
        int pixelW = 0, pixelH = 0;
        SDL_GetRendererOutputSize(renderer, &pixelW, &pixelH);
        pixelW = std::max(1, pixelW), pixelH = std::max(1, pixelH);
        scale = std::min(static_cast<float>(pixelW) / listW, static_cast<float>(pixelH) / listH);
        outputW = std::max(1, static_cast<int>(std::lround(listW * scale)));
        outputH = std::max(1, static_cast<int>(std::lround(listH * scale)));
        if (logicalW != listW || logicalH != listH) {
            SDL_RenderSetLogicalSize(renderer, listW, listH);
            logicalW = listW, logicalH = listH;
        }
    }

    // Whether `item` is an axis-aligned quad filled to its end.
    static bool WholeAxisAlignedQuad(const DrawItem& item) {
        if (item.kind != DrawKind::Quad) return false;
        if (item.mode == ImageMode::Filled && item.fillAmount < 1) return false;
        const Vector2* c = item.corners;
        return c[0].x == c[1].x && c[2].x == c[3].x && c[0].y == c[3].y && c[1].y == c[2].y;
    }

    // Whether `item` is an axis-aligned quad over the whole picture, filled to its end.
    bool WholePicture(const DrawItem& item) const {
        if (!WholeAxisAlignedQuad(item)) return false;
        const Vector2* c = item.corners;
        return std::min(c[0].x, c[2].x) <= 0 && std::max(c[0].x, c[2].x) >= logicalW && std::min(c[0].y, c[1].y) <= 0 &&
               std::max(c[0].y, c[1].y) >= logicalH;
    }

    // Whether `item` is an opaque rectangle over the whole picture, and if so whether it is plain
    // colour, `plain` (drawn as the clear: a sprite of one opaque colour counts as that colour
    // times the tint) or textured (drawn, but nothing under it is).
    enum class Cover { None, Plain, Textured };
    Cover Covers(const DrawItem& item, Color& plain) {
        if (item.kind == DrawKind::Mesh) return PlainMeshOverPicture(item, plain) ? Cover::Plain : Cover::None;
        if (item.color.a < 1 || !WholePicture(item)) return Cover::None;
        plain = item.color;
        if (item.sprite.empty()) return Cover::Plain;
        const Texels& texels = TexelsOf(sprites.Get(item.sprite));
        if (!texels.opaque) return Cover::None;
        if (!texels.uniform) return Cover::Textured;
        const Rgba8& t = texels.color;
        plain = {item.color.r * t.r / 255.0f, item.color.g * t.g / 255.0f, item.color.b * t.b / 255.0f, 1};
        return Cover::Plain;
    }

    // Whether `item` is a mesh of two triangles of one opaque colour, `plain`, that make an
    // axis-aligned rectangle over the whole picture (a ground drawn as geometry).
    bool PlainMeshOverPicture(const DrawItem& item, Color& plain) const {
        const auto& vs = item.vertices;
        if (!item.sprite.empty() || item.color.a < 1 || vs.empty()) return false;
        const size_t count = item.indices.empty() ? vs.size() : item.indices.size();
        if (count != 6) return false;
        size_t at[6];
        for (size_t i = 0; i < 6; ++i) {
            at[i] = item.indices.empty() ? i : item.indices[i];
            if (at[i] >= vs.size()) return false;
        }
        const Color first = vs[at[0]].color;
        float x0 = vs[at[0]].position.x, x1 = x0, y0 = vs[at[0]].position.y, y1 = y0;
        for (size_t i : at) {
            const DrawVertex& v = vs[i];
            if (!(v.color == first)) return false;
            x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
        }
        if (first.a < 1 || x0 > 0 || y0 > 0 || x1 < static_cast<float>(logicalW) || y1 < static_cast<float>(logicalH)) return false;
        // Each triangle three corners of the box, the two sharing a diagonal: their corners left
        // out lie opposite each other.
        auto corner = [&](size_t i) {
            const Vector2 p = vs[i].position;
            const bool left = p.x == x0, right = p.x == x1, top = p.y == y0, bottom = p.y == y1;
            if ((!left && !right) || (!top && !bottom)) return -1;
            return (right ? 1 : 0) | (bottom ? 2 : 0);
        };
        int missing[2];
        for (int t = 0; t < 2; ++t) {
            int seen = 0;
            for (int k = 0; k < 3; ++k) {
                const int c = corner(at[static_cast<size_t>(t * 3 + k)]);
                if (c < 0 || (seen & (1 << c))) return false;
                seen |= 1 << c;
            }
            missing[t] = 0;
            while (seen & (1 << missing[t])) ++missing[t];
        }
        if ((missing[0] ^ missing[1]) != 3) return false;
        plain = {first.r * item.color.r, first.g * item.color.g, first.b * item.color.b, 1};
        return true;
    }

    // Whether `item` is a see-through black rectangle over the whole picture (a pop-up's dimmer),
    // and if so the share of what is under it that still shows, `keep`.
    bool Dims(const DrawItem& item, float& keep) {
        if (item.color.a <= 0 || item.color.a >= 1 || !WholePicture(item)) return false;
        float alpha = item.color.a;
        bool black = item.color.r <= 0 && item.color.g <= 0 && item.color.b <= 0;
        if (!item.sprite.empty()) {
            const Texels& texels = TexelsOf(sprites.Get(item.sprite));
            if (!texels.uniform) return false;
            const Rgba8& t = texels.color;
            black = black || (t.r == 0 && t.g == 0 && t.b == 0);
            alpha *= t.a / 255.0f;
        }
        if (!black) return false;
        keep = 1 - alpha;
        return true;
    }

    // Whether `item` is an opaque axis-aligned rectangle of one colour, `plain`, with the part of
    // the picture it covers (x0, y0)-(x1, y1).
    bool PlainOpaqueRect(const DrawItem& item, Color& plain, float& x0, float& y0, float& x1, float& y1) {
        if (item.color.a < 1 || !WholeAxisAlignedQuad(item)) return false;
        const Vector2* c = item.corners;
        plain = item.color;
        if (!item.sprite.empty()) {
            const Texels& texels = TexelsOf(sprites.Get(item.sprite));
            if (!texels.opaque || !texels.uniform) return false;
            const Rgba8& t = texels.color;
            plain = {item.color.r * t.r / 255.0f, item.color.g * t.g / 255.0f, item.color.b * t.b / 255.0f, 1};
        }
        x0 = std::max(0.0f, std::min(c[0].x, c[2].x)), x1 = std::min(static_cast<float>(logicalW), std::max(c[0].x, c[2].x));
        y0 = std::max(0.0f, std::min(c[0].y, c[1].y)), y1 = std::min(static_cast<float>(logicalH), std::max(c[0].y, c[1].y));
        return x0 < x1 && y0 < y1;
    }

    void ResetCounts() { drawCalls = 0, area = 0, texturedArea = 0; }

    // The output pixels a box of list pixels, a list pixel wider on each side, covers: every
    // pixel drawing clipped to the box can reach, whichever way its edges round.
    SDL_Rect PixelsAround(const SDL_Rect& box) const {
        auto down = [&](int v) { return static_cast<int>(std::floor(static_cast<float>(v) * scale)); };
        auto up = [&](int v) { return static_cast<int>(std::ceil(static_cast<float>(v) * scale)); };
        const int x0 = down(box.x - 1), y0 = down(box.y - 1);
        return {x0, y0, up(box.x + box.w + 1) - x0, up(box.y + box.h + 1) - y0};
    }

    // Shows the frame: on a window surface the picture fills, only the pixels `boxes` (list
    // pixels) cover are sent to the display, the rest of it shows what it showed.
    void Present(const std::vector<SDL_Rect>* boxes) {
        SDL_Window* window = SDL_RenderGetWindow(renderer);
        SDL_Surface* surface = keepsPixels && boxes && window ? SDL_GetWindowSurface(window) : nullptr;
        if (!surface || surface->w != outputW || surface->h != outputH) {
            SDL_RenderPresent(renderer);
            return;
        }
        presented.clear();
        const SDL_Rect all{0, 0, surface->w, surface->h};
        for (const SDL_Rect& box : *boxes) {
            const SDL_Rect pixels = PixelsAround(box);
            SDL_Rect inside;
            if (SDL_IntersectRect(&pixels, &all, &inside)) presented.push_back(inside);
        }
        SDL_RenderFlush(renderer);
        if (presented.empty()) return;
        if (SDL_UpdateWindowSurfaceRects(window, presented.data(), static_cast<int>(presented.size())) != 0)
            SDL_RenderPresent(renderer);
    }

    // List pixels past an item's geometry that drawing it can touch: edges, whole-pixel rounding.
    float DamagePad() const { return std::max(2.0f, 2 / scale); }

    // The first item not hidden by the last opaque rectangle over the whole picture, and the
    // colour it is drawn on.
    size_t FirstShown(const std::vector<DrawItem>& items, Color& background) {
        size_t first = 0;
        int depth = 0;
        for (size_t i = 0; i < items.size(); ++i) {
            const DrawItem& item = items[i];
            if (item.kind == DrawKind::PushClip) ++depth;
            else if (item.kind == DrawKind::PopClip) depth = std::max(0, depth - 1);
            if (depth != 0) continue;
            Color plain;
            Cover cover = Covers(item, plain);
            if (cover == Cover::Plain) first = i + 1, background = plain;
            else if (cover == Cover::Textured) first = i;
        }
        return first;
    }

    // The last dimmer outside every clip that is not hidden, or items.size() when none is.
    size_t TopDimmer(const std::vector<DrawItem>& items, size_t first) {
        size_t top = items.size();
        int depth = 0;
        for (size_t i = 0; i < items.size(); ++i) {
            const DrawItem& item = items[i];
            if (item.kind == DrawKind::PushClip) ++depth;
            else if (item.kind == DrawKind::PopClip) depth = std::max(0, depth - 1);
            float keep = 1;
            if (depth == 0 && i >= first && Dims(item, keep)) top = i;
        }
        return top;
    }

    // Whether `a` and `b` begin with the same `count` items, drawn on the same picture.
    static bool SameStart(const DrawList& a, const DrawList& b, size_t count) {
        if (a.width != b.width || a.height != b.height || !(a.clearColor == b.clearColor)) return false;
        if (a.Items().size() < count || b.Items().size() < count) return false;
        return std::equal(a.Items().begin(), a.Items().begin() + static_cast<std::ptrdiff_t>(count), b.Items().begin());
    }

    // A dimmer as one blended black fill over the picture (within the current clip).
    void FillDimmer(const DrawItem& item) {
        float keep = 1;
        Dims(item, keep);
        Submit();
        ++drawCalls;
        if (FillPixels({0, 0, outputW, outputH}, {0, 0, 0, ToByte(1 - keep)}, true)) {
            area += static_cast<double>(outputW) * outputH;
            return;
        }
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, ToByte(1 - keep));
        SDL_Rect picture{0, 0, logicalW, logicalH};
        SDL_RenderFillRect(renderer, &picture);
        SDL_SetRenderDrawBlendMode(renderer, blend);
        area += static_cast<double>(outputW) * outputH;
    }

    // Draws the list, all of it or only what falls in `damage` (list pixels; the rest of the
    // picture is left as it is). From item `from` on, on what is already drawn, when `from` > 0.
    void Draw(const DrawList& list, const SDL_Rect* damage = nullptr, size_t from = 0) {
        // What the last opaque rectangle over the whole picture hides is not drawn; a plain one
        // becomes the clear.
        const auto& items = list.Items();
        Color background = list.clearColor;
        size_t first = FirstShown(items, background);
        int depth = 0;
        // A dimmer over the whole picture is not a pass of its own: what is under it is drawn
        // that much darker (blending is linear in the colours, so darkening every colour below
        // darkens their blend), and the dimmer itself is left out.
        shades.assign(items.size(), 1.0f);
        dimmers.assign(items.size(), 0);
        depth = 0;
        for (size_t i = first; i < items.size(); ++i) {
            const DrawItem& item = items[i];
            if (item.kind == DrawKind::PushClip) ++depth;
            else if (item.kind == DrawKind::PopClip) depth = std::max(0, depth - 1);
            float keep = 1;
            if (depth == 0 && Dims(item, keep)) {
                if (from == 0) dimmers[i] = kLeftOut, shades[i] = keep;
                else dimmers[i] = kFilled;
            }
        }
        float below = 1;  // what the dimmers after an item keep of it
        for (size_t i = items.size(); i-- > first;) {
            float keep = shades[i];
            shades[i] = below;
            if (dimmers[i]) below *= keep;
        }
        shade = below;
        // A large opaque plain rectangle drawn first, on the clear alone, is the clear instead:
        // the clear's colour is drawn only where the rectangle leaves the picture (up to four
        // bands), which together fill far less than the rectangle.
        gaps.clear();
        {
            Color plain;
            float x0, y0, x1, y1;
            if (from == 0 && first < items.size() && PlainOpaqueRect(items[first], plain, x0, y0, x1, y1) &&
                (x1 - x0) * (y1 - y0) * 2 >= static_cast<float>(logicalW) * logicalH) {
                float w = static_cast<float>(logicalW), h = static_cast<float>(logicalH);
                auto band = [&](float a0, float b0, float a1, float b1) {
                    if (a0 >= a1 || b0 >= b1) return;
                    DrawItem gap;
                    gap.color = background;
                    gap.corners[0] = {a0, b1}, gap.corners[1] = {a0, b0}, gap.corners[2] = {a1, b0}, gap.corners[3] = {a1, b1};
                    gaps.push_back(std::move(gap));
                };
                band(0, 0, w, y0), band(0, y1, w, h), band(0, y0, x0, y1), band(x1, y0, w, y1);
                background = plain;
                dimmers[first] = kLeftOut;  // drawn as the clear: left out like a dimmer
            }
        }
        FindOccluders(items, first);
        SDL_RenderSetClipRect(renderer, damage);
        clips.clear();
        if (damage) clips.push_back(*damage);
        baseClips = clips.size();
        SDL_Color clear = VertexColor(background);
        int pixelW = 0, pixelH = 0;
        SDL_GetRendererOutputSize(renderer, &pixelW, &pixelH);
        if (from > 0) {
            // Drawn on what is there.
        } else if (damage) {
            // The clear ignores the clip: only the damaged box is filled, a pixel wider than it
            // so that no rounding of the scaled fill leaves its edge unpainted inside the clip.
            SDL_Rect wider{damage->x - 1, damage->y - 1, damage->w + 2, damage->h + 2};
            if (!FillPixels(PixelsAround(*damage), clear, false)) {
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
                SDL_RenderFillRect(renderer, &wider);
            }
        } else if (pixelW == outputW && pixelH == outputH && FillPixels({0, 0, outputW, outputH}, clear, false)) {
            // The picture fills the window: filled as the window's pixels.
        } else if (pixelW == outputW && pixelH == outputH) {
            // The picture fills the window: one clear is the cheapest full-screen pass.
            SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
            SDL_RenderClear(renderer);
        } else {
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);  // the whole window, bars included
            SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
            SDL_Rect picture{0, 0, logicalW, logicalH};
            SDL_RenderFillRect(renderer, &picture);
        }
        SDL_SetRenderDrawBlendMode(renderer, blend);

        currentItem = first;
        shade = first < items.size() ? shades[first] : 1;
        if (from == 0)
            for (const DrawItem& gap : gaps) DrawQuad(gap);
        bool empty = false;  // inside a clip with nothing left
        // Drawn from inside clips that items before `from` opened: the same clips.
        for (size_t i = first; i < from && i < items.size(); ++i) {
            if (items[i].kind == DrawKind::PushClip) {
                clips.push_back(ClipRect(items[i], clips.empty() ? nullptr : &clips.back()));
            } else if (items[i].kind == DrawKind::PopClip && clips.size() > baseClips) {
                clips.pop_back();
            }
        }
        if (clips.size() > baseClips) {
            empty = clips.back().w <= 0 || clips.back().h <= 0;
            SDL_RenderSetClipRect(renderer, empty ? nullptr : &clips.back());
        }
        for (size_t i = std::max(first, from); i < items.size(); ++i) {
            const DrawItem& item = items[i];
            currentItem = i;
            shade = shades[i];
            if (dimmers[i] == kLeftOut) continue;
            if (damage && !Touches(item, *damage)) continue;
            // An item wholly outside its clip or the picture (a scrolled list's far cards) draws
            // nothing: it is not even made ready to draw (copies, text).
            if (item.kind != DrawKind::PushClip && item.kind != DrawKind::PopClip && dimmers[i] != kFilled &&
                !Touches(item, clips.empty() ? SDL_Rect{0, 0, logicalW, logicalH} : clips.back()))
                continue;
            if (dimmers[i] == kFilled) {
                FillDimmer(item);
                continue;
            }
            switch (item.kind) {
                case DrawKind::PushClip:
                    Submit();
                    PushClip(item, empty);
                    break;
                case DrawKind::PopClip:
                    if (clips.size() <= baseClips) break;  // an unmatched pop keeps the whole picture
                    Submit();
                    clips.pop_back();
                    empty = !clips.empty() && (clips.back().w <= 0 || clips.back().h <= 0);
                    SDL_RenderSetClipRect(renderer, clips.empty() || empty ? nullptr : &clips.back());
                    break;
                case DrawKind::Quad:
                    if (!empty) DrawQuad(item);
                    break;
                case DrawKind::Mesh:
                    if (!empty) DrawMesh(item);
                    break;
                case DrawKind::Text:
                    if (!empty) DrawText(item);
                    break;
            }
        }
        Submit();
        SDL_RenderSetClipRect(renderer, nullptr);
        shade = 1;
    }

    // Whether an item can draw inside `box` (list pixels); clips always count.
    bool Touches(const DrawItem& item, const SDL_Rect& box) const {
        DamageBox b;
        if (!FrameDamage::ItemBounds(item, textBounds, DamagePad(), static_cast<float>(logicalW), static_cast<float>(logicalH), b))
            return item.kind == DrawKind::PushClip || item.kind == DrawKind::PopClip;
        return b.x0 < box.x + box.w && box.x < b.x1 && b.y0 < box.y + box.h && box.y < b.y1;
    }

    // The box (list pixels) a text item's glyphs cover as DrawText places them; the item's own
    // box when it draws nothing.
    bool TextBox(const DrawItem& item, DamageBox& out) {
        float left = std::min(item.corners[0].x, item.corners[2].x) * scale;
        float right = std::max(item.corners[0].x, item.corners[2].x) * scale;
        float top = std::min(item.corners[0].y, item.corners[2].y) * scale;
        float bottom = std::max(item.corners[0].y, item.corners[2].y) * scale;
        out = {left / scale, top / scale, right / scale, bottom / scale};
        if (item.text.empty()) return true;
        const TextEntry& run = TextRun(item, item.wrap ? right - left : 0);
        if (!run.texture) return true;
        int column = static_cast<int>(item.align) % 3, row = static_cast<int>(item.align) / 3;
        float blockX = column == 0 ? left : column == 1 ? left + (right - left - run.block.x) / 2 : right - run.block.x;
        float blockY = row == 0 ? top : row == 1 ? top + (bottom - top - run.block.y) / 2 : bottom - run.block.y;
        float x = static_cast<float>(std::lround(blockX) + run.inkX), y = static_cast<float>(std::lround(blockY) + run.inkY);
        out = {x / scale, y / scale, (x + run.width) / scale, (y + run.height) / scale};
        return true;
    }

    // The pixels a clip item keeps inside `top` (null: the whole picture): those whose centres lie
    // inside, as the software renderer clips.
    static SDL_Rect ClipRect(const DrawItem& item, const SDL_Rect* top) {
        auto first = [](float edge) { return static_cast<int>(std::ceil(edge - 0.5f)); };
        float xa = item.corners[0].x, xb = item.corners[2].x, ya = item.corners[0].y, yb = item.corners[2].y;
        int x0 = first(std::min(xa, xb)), y0 = first(std::min(ya, yb)), x1 = first(std::max(xa, xb)), y1 = first(std::max(ya, yb));
        if (top) {
            x0 = std::max(x0, top->x), y0 = std::max(y0, top->y);
            x1 = std::min(x1, top->x + top->w), y1 = std::min(y1, top->y + top->h);
        }
        return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }

    void PushClip(const DrawItem& item, bool& empty) {
        SDL_Rect rect = ClipRect(item, clips.empty() ? nullptr : &clips.back());
        clips.push_back(rect);
        empty = rect.w <= 0 || rect.h <= 0;
        if (!empty) SDL_RenderSetClipRect(renderer, &rect);
    }

    // Whether the upright, axis-aligned quad `c` (lower left, upper left, upper right, lower
    // right) lies on whole window pixels, one to each of `image`'s texels.
    bool TexelForPixel(const Vector2* c, const Bitmap& image) const {
        if (c[0].x != c[1].x || c[2].x != c[3].x || c[1].y != c[2].y || c[0].y != c[3].y || c[3].x <= c[0].x || c[0].y <= c[1].y)
            return false;
        auto whole = [this](float v) {
            const float p = v * scale;
            return std::abs(p - std::round(p)) < 1e-3f;
        };
        if (!whole(c[0].x) || !whole(c[3].x) || !whole(c[1].y) || !whole(c[0].y)) return false;
        return PixelSpan(c[0].x, c[3].x).count == image.Width() && PixelSpan(c[1].y, c[0].y).count == image.Height();
    }

    // The mip level a quad that is not sliced samples.
    static int StretchedLevel(const Sprite& sprite, float width, float height, float scale) {
        float sw = static_cast<float>(sprite.Width()), sh = static_cast<float>(sprite.Height());
        return MipLevel(sprite, std::max(sw / std::max(width * scale, 1e-3f), sh / std::max(height * scale, 1e-3f)));
    }

    // The opaque plain parts of the list's large axis-aligned quads that are not sliced: the whole
    // quad for a plain colour or an opaque texture, else the sprite's flat rectangles when their
    // colour is opaque.
    void FindOccluders(const std::vector<DrawItem>& items, size_t first) {
        occluders.clear();
        occluderClips.clear();
        for (size_t i = first; i < items.size(); ++i) {
            const DrawItem& item = items[i];
            const SDL_Rect* clip = occluderClips.empty() ? nullptr : &occluderClips.back();
            if (item.kind == DrawKind::PushClip) {
                occluderClips.push_back(ClipRect(item, clip));
                continue;
            }
            if (item.kind == DrawKind::PopClip) {
                if (!occluderClips.empty()) occluderClips.pop_back();
                continue;
            }
            if (!WholeAxisAlignedQuad(item) || item.mode == ImageMode::Sliced || VertexColor(item.color).a != 255) continue;
            const Vector2* c = item.corners;
            float ex = c[3].x - c[0].x, ey = c[1].y - c[0].y;
            if (std::abs(ex * ey) * scale * scale < kOccluderPixels) continue;
            // Local fractions (u along ex, v along ey) as the quad's own grid places them.
            auto add = [&](float u0, float v0, float u1, float v1) {
                float xa = c[0].x + ex * u0, xb = c[0].x + ex * u1, ya = c[0].y + ey * v0, yb = c[0].y + ey * v1;
                Occluder o{std::min(xa, xb), std::min(ya, yb), std::max(xa, xb), std::max(ya, yb), i};
                if (clip) {
                    o.x0 = std::max(o.x0, static_cast<float>(clip->x)), o.x1 = std::min(o.x1, static_cast<float>(clip->x + clip->w));
                    o.y0 = std::max(o.y0, static_cast<float>(clip->y)), o.y1 = std::min(o.y1, static_cast<float>(clip->y + clip->h));
                }
                if (o.x0 < o.x1 && o.y0 < o.y1) occluders.push_back(o);
            };
            if (item.sprite.empty()) {
                add(0, 0, 1, 1);
                continue;
            }
            const Sprite& sprite = sprites.Get(item.sprite);
            const SpriteEntry& entry = SpriteTexture(sprite, StretchedLevel(sprite, std::abs(ex), std::abs(ey), scale));
            if (!entry.texture) continue;
            if (entry.opaque) {
                add(0, 0, 1, 1);
                continue;
            }
            if (entry.flatColor.a != 255) continue;
            for (int f = 0; f < entry.flatCount; ++f) add(entry.flat[f].u0, entry.flat[f].v0, entry.flat[f].u1, entry.flat[f].v1);
        }
    }

    // Whether a box lies inside one of `hiders`: every pixel it would draw is drawn
    // again, opaque, by a later item.
    bool Hidden(float x0, float y0, float x1, float y1) const {
        constexpr float e = 1e-3f;  // a cell cut along an occluder's edge ends on it, but for rounding
        for (const Occluder& o : hiders)
            if (x0 >= o.x0 - e && x1 <= o.x1 + e && y0 >= o.y0 - e && y1 <= o.y1 + e) return true;
        return false;
    }

    void AddVertex(Vector2 position, Vector2 uv, SDL_Color color) {
        vertices.push_back({{position.x, position.y}, color, {uv.x, uv.y}});
    }

    SDL_BlendMode ModeFor(bool opaque) const { return opaque ? SDL_BLENDMODE_NONE : blend; }

    // Whether the latest batch waiting to be drawn is of `texture` in `mode`.
    bool Batching(SDL_Texture* texture, SDL_BlendMode mode) const {
        return openBatches > 0 && batches[openBatches - 1].texture == texture && batches[openBatches - 1].mode == mode;
    }

    bool Overlaps(const Batch& batch, const SDL_FRect& box) const {
        for (const Batch::Box& other : batch.boxes) {
            const SDL_FRect& b = other.bounds;
            if (other.item != currentItem && b.x < box.x + box.w && box.x < b.x + b.w && b.y < box.y + box.h && box.y < b.y + b.h)
                return true;
        }
        return false;
    }

    // Opaque colours replace what is under them: no blend, so the driver reads nothing back.
    // The scratch vertices join a batch of their texture and mode.
    void Flush(SDL_Texture* texture, bool opaque = false) {
        if (!indices.empty()) {  // every draw names its triangles' vertices
            SDL_BlendMode mode = ModeFor(opaque);
            // Bounds a pixel wide, so that neighbours sharing an edge count as overlapping.
            float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
            for (const SDL_Vertex& v : vertices) {
                x0 = std::min(x0, v.position.x), y0 = std::min(y0, v.position.y);
                x1 = std::max(x1, v.position.x), y1 = std::max(y1, v.position.y);
            }
            SDL_FRect box{x0 - 1, y0 - 1, x1 - x0 + 2, y1 - y0 + 2};
            size_t target = openBatches;
            for (size_t b = openBatches; b-- > 0;) {
                if (batches[b].texture == texture && batches[b].mode == mode) {
                    target = b;
                    break;
                }
                if (Overlaps(batches[b], box)) break;
            }
            if (target == openBatches) {
                if (openBatches == kOpenBatches) {
                    SubmitFirst();
                    --target;
                }
                if (batches.size() == openBatches) batches.emplace_back();
                Batch& fresh = batches[openBatches++];
                fresh.texture = texture, fresh.mode = mode;
                fresh.vertices.clear(), fresh.indices.clear(), fresh.boxes.clear();
                fresh.besideSdl = false;
            }
            Batch& batch = batches[target];
            int base = static_cast<int>(batch.vertices.size());
            batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
            for (int i : indices) batch.indices.push_back(base + i);
            batch.boxes.push_back({box, currentItem});
            batch.besideSdl = batch.besideSdl || besideTextured;
        }
        vertices.clear();
        indices.clear();
    }

    // Draws the oldest batch waiting.
    void SubmitFirst() {
        Batch& batch = batches[0];
        if (batch.texture) SDL_SetTextureBlendMode(batch.texture, batch.mode);
        else SDL_SetRenderDrawBlendMode(renderer, batch.mode);
        if (keepsPixels) {
            SubmitAsRects(batch);
        } else {
            SDL_RenderGeometry(renderer, batch.texture, batch.vertices.data(), static_cast<int>(batch.vertices.size()),
                               batch.indices.data(), static_cast<int>(batch.indices.size()));
            ++drawCalls;
        }
        for (size_t t = 0; t + 2 < batch.indices.size(); t += 3) {
            const SDL_FPoint &a = batch.vertices[static_cast<size_t>(batch.indices[t])].position,
                             &b = batch.vertices[static_cast<size_t>(batch.indices[t + 1])].position,
                             &c = batch.vertices[static_cast<size_t>(batch.indices[t + 2])].position;
            double covered = std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2 * scale * scale;
            area += covered;
            if (batch.texture) texturedArea += covered;
        }
        std::rotate(batches.begin(), batches.begin() + 1, batches.begin() + static_cast<std::ptrdiff_t>(openBatches));
        --openBatches;
    }

    // The output pixels whose centres lie in list coordinates a..b, as SDL takes them back: it
    // scales a rectangle by the output scale and truncates, so each edge is given a quarter of a
    // pixel past the whole pixel it is meant to land on.
    struct Span {
        int first = 0, count = 0;
        float at = 0, length = 0;  // list coordinates
    };
    Span PixelSpan(float a, float b) const {
        Span span;
        span.first = static_cast<int>(std::ceil(std::min(a, b) * scale - 0.5f));
        span.count = static_cast<int>(std::ceil(std::max(a, b) * scale - 0.5f)) - span.first;
        // Truncation runs towards zero: left of the picture the quarter is taken off.
        span.at = (static_cast<float>(span.first) + (span.first < 0 ? -0.25f : 0.25f)) / scale;
        span.length = (static_cast<float>(span.count) + 0.25f) / scale;
        return span;
    }

    // Fills window `pixels` (within the clip in force) with `c`, blended by its alpha or not,
    // itself: SDL's plain fills store past the cache and blend a channel at a time. Only into the
    // window's own surface in the window's layout, the picture filling the window; false when it
    // cannot, for SDL to fill.
    bool FillPixels(SDL_Rect pixels, SDL_Color c, bool blended) {
        SDL_Surface* surface = WritableSurface();
        if (!surface) return false;
        int x0 = pixels.x, y0 = pixels.y, x1 = pixels.x + pixels.w, y1 = pixels.y + pixels.h;
        if (!ClipPixels(*surface, x0, y0, x1, y1)) return true;
        SDL_RenderFlush(renderer);  // what SDL has queued lies under this
        const uint32_t a = blended ? c.a : 255;
        if (a == 0) return true;
        const uint32_t color = (static_cast<uint32_t>(c.r) << 16) | (static_cast<uint32_t>(c.g) << 8) | c.b;
        for (int y = y0; y < y1; ++y) {
            uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch);
            if (a == 255) FillRow(row + x0, x1 - x0, color);
            else BlendRow(row + x0, x1 - x0, color, a);
        }
        return true;
    }

    // Untextured triangles (`tris` into `vs`, list coordinates) written into the window's pixels
    // by the renderer itself, covering what the headless rasteriser covers: the pixels whose
    // centres lie inside, a centre on an edge only for a top or left edge, so that triangles
    // sharing an edge cover each pixel once. One colour is a row filled or blended; colours that
    // differ are interpolated premultiplied, a pixel at a time. SDL's go a pixel at a time, a
    // blended one through a scratch surface the size of its box. False when it cannot, for SDL.
    bool FillTriangles(const std::vector<SDL_Vertex>& vs, const std::vector<int>& tris, bool blended) {
        SDL_Surface* surface = WritableSurface();
        if (!surface) return false;
        int cx0 = 0, cy0 = 0, cx1 = surface->w, cy1 = surface->h;
        if (!ClipPixels(*surface, cx0, cy0, cx1, cy1)) return true;
        SDL_RenderFlush(renderer);  // what SDL has queued lies under this
        for (size_t t = 0; t + 2 < tris.size(); t += 3) {
            const SDL_Vertex* v[3] = {&vs[static_cast<size_t>(tris[t])], &vs[static_cast<size_t>(tris[t + 1])],
                                      &vs[static_cast<size_t>(tris[t + 2])]};
            TriangleSpans spans;
            if (!spans.Set({v[0]->position.x * scale, v[0]->position.y * scale}, {v[1]->position.x * scale, v[1]->position.y * scale},
                           {v[2]->position.x * scale, v[2]->position.y * scale}))
                continue;
            if (spans.Swapped()) std::swap(v[1], v[2]);
            const bool uniform = std::memcmp(&v[0]->color, &v[1]->color, sizeof(SDL_Color)) == 0 &&
                                 std::memcmp(&v[0]->color, &v[2]->color, sizeof(SDL_Color)) == 0;
            const SDL_Color c = v[0]->color;
            const uint32_t color = static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b;
            const uint32_t alpha = blended ? c.a : 255;
            if (uniform && alpha == 0) continue;
            float premul[3][4];  // 0..255, premultiplied
            for (int k = 0; k < 3; ++k) {
                const SDL_Color& vc = v[k]->color;
                const float f = blended ? vc.a / 255.0f : 1;
                premul[k][0] = vc.r * f, premul[k][1] = vc.g * f, premul[k][2] = vc.b * f, premul[k][3] = f;
            }
            const int y0 = std::max(cy0, spans.Top()), y1 = std::min(cy1, spans.Bottom());
            for (int y = y0; y < y1; ++y) {
                int xs = 0, xe = 0;
                spans.Row(y, cx0, cx1, xs, xe);
                if (xs >= xe) continue;
                uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch);
                if (uniform) {
                    if (alpha == 255) FillRow(row + xs, xe - xs, color);
                    else BlendRow(row + xs, xe - xs, color, alpha);
                    continue;
                }
                for (int x = xs; x < xe; ++x) {
                    float w[3];
                    spans.Weights(x, y, w);  // inside: a span holds covered pixels only
                    const float l[3] = {w[0] / spans.Area(), w[1] / spans.Area(), w[2] / spans.Area()};
                    float s[4];
                    for (int ch = 0; ch < 4; ++ch) s[ch] = premul[0][ch] * l[0] + premul[1][ch] * l[1] + premul[2][ch] * l[2];
                    const float keep = 1 - std::clamp(s[3], 0.0f, 1.0f);
                    const uint32_t d = row[x];
                    auto channel = [&](float src, int shift) {
                        const float out = src + static_cast<float>((d >> shift) & 0xFF) * keep;
                        return static_cast<uint32_t>(std::clamp(std::lround(out), 0l, 255l)) << shift;
                    };
                    row[x] = channel(s[0], 16) | channel(s[1], 8) | channel(s[2], 0);
                }
            }
        }
        return true;
    }

    // SDL's software renderer rasterises triangles a pixel at a time, a blended one through a
    // scratch surface the size of its box; a rectangle it fills or blits with its row loops. So
    // each pair of triangles that makes an axis-aligned rectangle of one colour, its texture
    // stretched along its sides, is drawn as a fill or a copy; the rest stays triangles, drawn
    // in turn so that the batch's order holds where its draws overlap.
    void SubmitAsRects(const Batch& batch) {
        const auto& vs = batch.vertices;
        const auto& is = batch.indices;
        int texW = 0, texH = 0;
        if (batch.texture) SDL_QueryTexture(batch.texture, nullptr, nullptr, &texW, &texH);
        pendingTriangles.clear();
        auto drawTriangles = [&] {
            if (pendingTriangles.empty()) return;
            if (!batch.texture && !batch.besideSdl && FillTriangles(vs, pendingTriangles, batch.mode != SDL_BLENDMODE_NONE)) {
                ++drawCalls;
                pendingTriangles.clear();
                return;
            }
            SDL_RenderGeometry(renderer, batch.texture, vs.data(), static_cast<int>(vs.size()), pendingTriangles.data(),
                               static_cast<int>(pendingTriangles.size()));
            ++drawCalls;
            pendingTriangles.clear();
        };
        size_t t = 0;
        for (; t + 5 < is.size(); t += 3) {
            RectCell cell;
            if (!RectOf(vs, &is[t], cell)) {
                pendingTriangles.insert(pendingTriangles.end(), is.begin() + static_cast<std::ptrdiff_t>(t),
                                        is.begin() + static_cast<std::ptrdiff_t>(t + 3));
                continue;
            }
            drawTriangles();
            const SDL_Color c = vs[static_cast<size_t>(is[t])].color;
            t += 3;  // the pair's second triangle
            if (cell.across.count <= 0 || cell.down.count <= 0) continue;
            SDL_FRect dst{cell.across.at, cell.down.at, cell.across.length, cell.down.length};
            ++drawCalls;
            if (!batch.texture) {
                if (FillPixels({cell.across.first, cell.down.first, cell.across.count, cell.down.count}, c, batch.mode != SDL_BLENDMODE_NONE))
                    continue;
                SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
                SDL_RenderFillRectF(renderer, &dst);
                continue;
            }
            // Texels one to a pixel are copied as they are; stretched ones from a copy made at
            // the size drawn, so that every copy is unscaled: SDL's scaled copies are its slow
            // ones, and, clipped, they sample other texels than the same copy drawn whole.
            SDL_Texture* texture = batch.texture;
            SDL_Rect src{0, 0, cell.across.count, cell.down.count};
            const float sx = cell.s0 * static_cast<float>(texW), sy = cell.t0 * static_cast<float>(texH);
            const float sw = (cell.s1 - cell.s0) * static_cast<float>(texW), sh = (cell.t1 - cell.t0) * static_cast<float>(texH);
            auto whole = [](float v) { return std::abs(v - std::round(v)) < 1e-3f; };
            const bool oneToOne = whole(sx) && whole(sy) && std::abs(sw - static_cast<float>(src.w)) < 1e-3f &&
                                  std::abs(sh - static_cast<float>(src.h)) < 1e-3f;
            const bool blended = batch.mode != SDL_BLENDMODE_NONE;
            if (oneToOne) {
                // Texels one to a pixel (text, pictures drawn at their size): written from the texture's own.
                const auto kept = texturePixels.find(batch.texture);
                const int tx = static_cast<int>(std::lround(sx)), ty = static_cast<int>(std::lround(sy));
                if (kept != texturePixels.end() && tx >= 0 && ty >= 0 && tx + src.w <= kept->second.w && ty + src.h <= kept->second.h &&
                    CopyPixels(&kept->second.words[static_cast<size_t>(ty) * kept->second.w + tx], kept->second.w, src.w, src.h, cell, c,
                               blended))
                    continue;
            }
            StretchedEntry* stretchedCopy = oneToOne ? nullptr : Stretched(batch.texture, cell, c);
            if (stretchedCopy) {
                // Tinted already: only its alpha is the tint's.
                const SDL_Color alpha{255, 255, 255, c.a};
                const bool over = blended && !(stretchedCopy->opaque && c.a == 255);  // else a copy of rows
                if (CopyPixels(stretchedCopy->pixels.data(), stretchedCopy->w, stretchedCopy->w, stretchedCopy->h, cell, alpha, over))
                    continue;
            }
            SDL_Texture* copy = stretchedCopy ? TextureOf(*stretchedCopy) : nullptr;
            SDL_Color mod = c;
            if (oneToOne) {
                src.x = static_cast<int>(std::lround(sx)), src.y = static_cast<int>(std::lround(sy));
            } else if (copy) {
                // Tinted already: a copy without colour modulation takes SDL's fast blend.
                texture = copy, mod.r = mod.g = mod.b = 255;
                SDL_SetTextureBlendMode(texture, batch.mode);
            } else {
                // A texture without its texels at hand (text), or one that scrolls: SDL stretches
                // it, nearest.
                src = {static_cast<int>(std::lround(std::min(sx, sx + sw))), static_cast<int>(std::lround(std::min(sy, sy + sh))),
                       std::max(1, static_cast<int>(std::lround(std::abs(sw)))), std::max(1, static_cast<int>(std::lround(std::abs(sh))))};
            }
            SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
            SDL_SetTextureAlphaMod(texture, mod.a);
            SDL_RenderCopyF(renderer, texture, &src, &dst);
        }
        pendingTriangles.insert(pendingTriangles.end(), is.begin() + static_cast<std::ptrdiff_t>(t), is.end());
        drawTriangles();
        if (batch.texture) {
            SDL_SetTextureColorMod(batch.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(batch.texture, 255);
        }
    }

    // An axis-aligned rectangle of triangles: the output pixels it covers and the texture
    // fractions at its left, right, top and bottom edges (a mirrored texture runs backwards).
    struct RectCell {
        Span across, down;
        float s0 = 0, s1 = 0, t0 = 0, t1 = 0;
    };

    // Whether the two triangles at `tri` (six indices) make an axis-aligned rectangle of one
    // colour whose texture coordinates run along its sides.
    bool RectOf(const std::vector<SDL_Vertex>& vs, const int* tri, RectCell& cell) const {
        // The four corners: the second triangle shares a diagonal with the first.
        int corner[4] = {tri[0], tri[1], tri[2], -1};
        int shared = 0;
        for (int k = 3; k < 6; ++k) {
            bool inFirst = tri[k] == tri[0] || tri[k] == tri[1] || tri[k] == tri[2];
            if (inFirst) ++shared;
            else corner[3] = tri[k];
        }
        if (shared != 2 || corner[3] < 0 || tri[0] == tri[1] || tri[1] == tri[2] || tri[0] == tri[2]) return false;
        const SDL_Vertex* v[4];
        for (int k = 0; k < 4; ++k) v[k] = &vs[static_cast<size_t>(corner[k])];
        float x0 = v[0]->position.x, y0 = v[0]->position.y, x1 = x0, y1 = y0;
        for (const SDL_Vertex* p : v) {
            if (std::memcmp(&p->color, &v[0]->color, sizeof(SDL_Color)) != 0) return false;
            x0 = std::min(x0, p->position.x), x1 = std::max(x1, p->position.x);
            y0 = std::min(y0, p->position.y), y1 = std::max(y1, p->position.y);
        }
        // Every corner on a corner of the box, each once, and the texture coordinate of a side
        // the same at both its ends.
        float u[2] = {0, 0}, w[2] = {0, 0};
        int seen = 0;
        for (const SDL_Vertex* p : v) {
            const bool right = p->position.x == x1, bottom = p->position.y == y1;
            if ((!right && p->position.x != x0) || (!bottom && p->position.y != y0)) return false;
            const int bit = 1 << ((right ? 1 : 0) + (bottom ? 2 : 0));
            if (seen & bit) return false;
            seen |= bit;
            u[right] = p->tex_coord.x, w[bottom] = p->tex_coord.y;
        }
        if (seen != 0xF || x0 == x1 || y0 == y1) return false;
        for (const SDL_Vertex* p : v)
            if (p->tex_coord.x != u[p->position.x == x1] || p->tex_coord.y != w[p->position.y == y1]) return false;
        cell.across = PixelSpan(x0, x1), cell.down = PixelSpan(y0, y1);
        cell.s0 = u[0], cell.s1 = u[1], cell.t0 = w[0], cell.t1 = w[1];
        return true;
    }

    // A copy of part of a sprite's texture at the size it is drawn, times the tint's colour
    // (not its alpha, which SDL applies), sampled as the software renderer samples: bilinear
    // between texel centres, edges clamped, the cell's edges on its pixels' outer edges wherever
    // it lies, so that a moving sprite reuses its copy. Kept while it is drawn; let go after
    // kStretchedIdleFrames without, or at once when the copies hold more than kStretchedBytes.
    StretchedEntry* Stretched(SDL_Texture* source, const RectCell& cell, SDL_Color tint) {
        // A texture that scrolls across its quad reads past its edges, its copy differing every
        // frame: left to SDL's own stretching.
        auto inside = [](float f) { return f >= 0 && f <= 1; };
        if (!inside(cell.s0) || !inside(cell.s1) || !inside(cell.t0) || !inside(cell.t1)) return nullptr;
        StretchedKey key{source, cell.s0, cell.s1, cell.t0, cell.t1, cell.across.count, cell.down.count, tint.r, tint.g, tint.b};
        auto found = stretched.find(key);
        if (found != stretched.end()) {
            found->second.lastUsed = frames;
            return &found->second;
        }
        auto image = textureImages.find(source);
        if (image == textureImages.end()) return nullptr;
        const Bitmap& from = *image->second;
        const int w = cell.across.count, h = cell.down.count, fw = from.Width(), fh = from.Height();
        if (fw <= 0 || fh <= 0) return nullptr;
        std::vector<uint32_t> copyPixels(static_cast<size_t>(w) * h);
        // For each output column (row): the first of the two texels read and the second's weight.
        auto taps = [](float f0, float f1, int count, int size, std::vector<int>& first, std::vector<int>& weight) {
            first.resize(static_cast<size_t>(count)), weight.resize(static_cast<size_t>(count));
            for (int i = 0; i < count; ++i) {
                float texel = (f0 + (f1 - f0) * (static_cast<float>(i) + 0.5f) / static_cast<float>(count)) * static_cast<float>(size) - 0.5f;
                float base = std::floor(texel);
                first[static_cast<size_t>(i)] = static_cast<int>(base);
                weight[static_cast<size_t>(i)] = static_cast<int>(std::lround((texel - base) * 256));
            }
        };
        taps(cell.s0, cell.s1, w, fw, tapX, weightX);
        taps(cell.t0, cell.t1, h, fh, tapY, weightY);
        // Straight from premultiplied by a multiply: (c * 2^24 / a) for each alpha.
        static const auto inverse = [] {
            std::array<uint32_t, 256> table{};
            for (uint32_t a = 1; a < 256; ++a) table[a] = ((1u << 24) + a / 2) / a;
            return table;
        }();
        const uint32_t tr = tint.r, tg = tint.g, tb = tint.b;
        const bool white = tr == 255 && tg == 255 && tb == 255;
        bool opaque = true;
        // Each column's two texels; the pixels read as words, red and blue (green and alpha)
        // filtered side by side in one multiply.
        columnA.resize(static_cast<size_t>(w)), columnB.resize(static_cast<size_t>(w));
        for (size_t x = 0; x < static_cast<size_t>(w); ++x) {
            columnA[x] = static_cast<uint32_t>(std::clamp(tapX[x], 0, fw - 1));
            columnB[x] = static_cast<uint32_t>(std::clamp(tapX[x] + 1, 0, fw - 1));
        }
        auto lerp = [](uint32_t p, uint32_t q, uint32_t t) {
            const uint32_t even = (((p & 0x00FF00FF) * (256 - t) + (q & 0x00FF00FF) * t + 0x00800080) >> 8) & 0x00FF00FF;
            const uint32_t odd = ((((p >> 8) & 0x00FF00FF) * (256 - t) + ((q >> 8) & 0x00FF00FF) * t + 0x00800080) >> 8) & 0x00FF00FF;
            return even | (odd << 8);
        };
        for (int y = 0; y < h; ++y) {
            const int ya = std::clamp(tapY[static_cast<size_t>(y)], 0, fh - 1), yb = std::clamp(tapY[static_cast<size_t>(y)] + 1, 0, fh - 1);
            const uint32_t wy = static_cast<uint32_t>(weightY[static_cast<size_t>(y)]);
            const uint8_t *rowA = from.At(0, ya), *rowB = from.At(0, yb);
            uint32_t* out = &copyPixels[static_cast<size_t>(y) * w];
            for (size_t x = 0; x < static_cast<size_t>(w); ++x) {
                uint32_t p00, p10, p01, p11;  // premultiplied, red in the low byte
                std::memcpy(&p00, rowA + columnA[x] * 4, 4), std::memcpy(&p10, rowA + columnB[x] * 4, 4);
                std::memcpy(&p01, rowB + columnA[x] * 4, 4), std::memcpy(&p11, rowB + columnB[x] * 4, 4);
                const uint32_t wx = static_cast<uint32_t>(weightX[x]);
                const uint32_t px = lerp(lerp(p00, p10, wx), lerp(p01, p11, wx), wy);
                // Premultiplied and tinted to straight, in the window's layout (alpha, red, green, blue).
                const uint32_t a = px >> 24;
                if (a == 0) {
                    out[x] = 0;
                    opaque = false;
                    continue;
                }
                if (a == 255 && white) {  // straight already, untinted
                    out[x] = 0xFF000000u | (px & 0xFF) << 16 | (px & 0xFF00) | ((px >> 16) & 0xFF);
                    continue;
                }
                auto straight = [&](uint32_t c, uint32_t t) {
                    return static_cast<uint32_t>(std::min<uint64_t>(255, (static_cast<uint64_t>(c * t) * inverse[a] + (1u << 23)) >> 24));
                };
                out[x] = a << 24 | straight(px & 0xFF, tr) << 16 | straight((px >> 8) & 0xFF, tg) << 8 | straight((px >> 16) & 0xFF, tb);
                opaque = opaque && a == 255;
            }
        }
        StretchedEntry entry;
        entry.pixels = std::move(copyPixels);
        entry.w = w, entry.h = h, entry.opaque = opaque, entry.lastUsed = frames;
        entry.bytes = entry.pixels.size() * 4;
        stretchedBytes += entry.bytes;
        return &stretched.emplace(key, std::move(entry)).first->second;
    }

    // The copy as an SDL texture, made the first time SDL draws it (into the kept picture, or a
    // window whose surface the renderer does not write itself).
    SDL_Texture* TextureOf(StretchedEntry& entry) {
        if (entry.texture) return entry.texture;
        // Opaque, in the window's own layout: copied unblended, that is a copy of rows.
        const Uint32 window = SDL_GetWindowPixelFormat(SDL_RenderGetWindow(renderer));
        const Uint32 format = entry.opaque && window == SDL_PIXELFORMAT_RGB888 ? window : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
        entry.texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, entry.w, entry.h);
        if (!entry.texture) return nullptr;
        SDL_UpdateTexture(entry.texture, nullptr, entry.pixels.data(), entry.w * 4);
        entry.bytes += entry.pixels.size() * 4;
        stretchedBytes += entry.pixels.size() * 4;
        return entry.texture;
    }

    // The window's own surface when the renderer may write its pixels itself: its layout the
    // window's (no alpha), the picture filling it, drawing into the window and not the kept picture.
    SDL_Surface* WritableSurface() const {
        if (!keepsPixels || drawingLayer) return nullptr;
        SDL_Surface* surface = SDL_GetWindowSurface(SDL_RenderGetWindow(renderer));
        if (!surface || surface->format->format != SDL_PIXELFORMAT_RGB888 || surface->w != outputW || surface->h != outputH ||
            SDL_MUSTLOCK(surface))
            return nullptr;
        return surface;
    }

    // Window pixels x0..x1, y0..y1 cut to the clip in force as SDL keeps it (its edges scaled and
    // cut down to whole pixels) and to `surface`; false when nothing is left.
    bool ClipPixels(const SDL_Surface& surface, int& x0, int& y0, int& x1, int& y1) const {
        if (!clips.empty()) {
            const SDL_Rect& k = clips.back();
            const double s = scale;
            const int cx = static_cast<int>(std::floor(k.x * s)), cy = static_cast<int>(std::floor(k.y * s));
            x0 = std::max(x0, cx), y0 = std::max(y0, cy);
            x1 = std::min(x1, cx + static_cast<int>(std::floor(k.w * s))), y1 = std::min(y1, cy + static_cast<int>(std::floor(k.h * s)));
        }
        x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, surface.w), y1 = std::min(y1, surface.h);
        return x0 < x1 && y0 < y1;
    }

    // Writes `w` x `h` texels of `words` (rows `stride` apart) into the window's pixels where
    // `cell` lands (within the clip), tinted by `c` (its colour and its alpha), blended or not, as
    // SDL's straight blend would; false when it cannot, for SDL to copy. SDL's blended and tinted
    // copies go a pixel or two at a time.
    bool CopyPixels(const uint32_t* words, int stride, int w, int h, const RectCell& cell, SDL_Color c, bool blended) {
        SDL_Surface* surface = WritableSurface();
        if (!surface || w != cell.across.count || h != cell.down.count) return false;
        const uint32_t tint = static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b;
        if (!blended && tint != 0xFFFFFF) return false;
        int x0 = cell.across.first, y0 = cell.down.first, x1 = x0 + w, y1 = y0 + h;
        if (!ClipPixels(*surface, x0, y0, x1, y1)) return true;
        if (c.a == 0 && blended) return true;
        SDL_RenderFlush(renderer);  // what SDL has queued lies under this
        for (int y = y0; y < y1; ++y) {
            uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch);
            const uint32_t* from = words + static_cast<ptrdiff_t>(y - cell.down.first) * stride + (x0 - cell.across.first);
            CopyRow(row + x0, from, x1 - x0, tint, c.a, blended);
        }
        return true;
    }

    void SweepStretched() {
        if (stretched.empty()) return;
        const bool over = stretchedBytes > kStretchedBytes;
        if (!over && frames % 30 != 0) return;
        for (auto it = stretched.begin(); it != stretched.end();) {
            if (frames - it->second.lastUsed <= (over ? 0 : kStretchedIdleFrames)) {
                ++it;
                continue;
            }
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            stretchedBytes -= it->second.bytes;
            it = stretched.erase(it);
        }
    }

    void ForgetStretched() {
        for (auto& [key, entry] : stretched)
            if (entry.texture) SDL_DestroyTexture(entry.texture);
        stretched.clear();
        stretchedBytes = 0;
    }

    // Draws every batch, in order. Before anything else changes the renderer's state (clips, the
    // end of the frame).
    void Submit() {
        while (openBatches > 0) SubmitFirst();
    }

    // A cell of a sprite whose texels vary along one side only: what the filter reads there is a
    // gradient between texel centres, drawn as plain quads with those colours times the tint
    // (`tint`, premultiplied), no texture read. Texture fractions u0..u1, v0..v1 (v up); the
    // cell's corners at (u0, v0), (u1, v0), (u0, v1), (u1, v1). False when the texels vary both ways.
    bool Ramp(const Bitmap& image, SDL_Color tint, float u0, float v0, float u1, float v1, Vector2 p00, Vector2 p10, Vector2 p01, Vector2 p11) {
        const int w = image.Width(), h = image.Height();
        // Sample positions in texels from the first texel's centre (rows top down), and the
        // texels the filter reads for them, clamped to the edge as the texture is.
        float xa = u0 * w - 0.5f, xb = u1 * w - 0.5f, ya = (1 - v0) * h - 0.5f, yb = (1 - v1) * h - 0.5f;
        auto clampTo = [](int v, int n) { return std::clamp(v, 0, n - 1); };
        int c0 = clampTo(static_cast<int>(std::floor(std::min(xa, xb))), w), c1 = clampTo(static_cast<int>(std::floor(std::max(xa, xb))) + 1, w);
        int r0 = clampTo(static_cast<int>(std::floor(std::min(ya, yb))), h), r1 = clampTo(static_cast<int>(std::floor(std::max(ya, yb))) + 1, h);
        auto sameAlong = [&](bool rows) {
            for (int c = c0; c <= c1; ++c)
                for (int r = r0; r <= r1; ++r)
                    if (std::memcmp(image.At(c, r), rows ? image.At(c, r0) : image.At(c0, r), 4) != 0) return false;
            return true;
        };
        bool across = sameAlong(true);  // each column one colour: the colour changes across only
        if (!across && !sameAlong(false)) return false;
        float ta = across ? xa : ya, tb = across ? xb : yb;
        if (std::abs(tb - ta) > 8) return false;  // many texels: the texture is cheaper
        auto texel = [&](int k) { return across ? image.At(clampTo(k, w), r0) : image.At(c0, clampTo(k, h)); };
        size_t base = ramps.size();
        auto stop = [&](float t) {
            int k = static_cast<int>(std::floor(t));
            float f = t - k;
            const uint8_t *a = texel(k), *b = texel(k + 1);
            auto mix = [&](int ch, uint8_t by) { return static_cast<uint8_t>(std::lround((a[ch] + (b[ch] - a[ch]) * f) * by / 255.0f)); };
            SDL_Color c{mix(0, tint.r), mix(1, tint.g), mix(2, tint.b), mix(3, tint.a)};
            float along = tb == ta ? 0 : (t - ta) / (tb - ta);
            // Two points across the ramp at `along`: its start side and its end side.
            Vector2 s0 = across ? p00 + (p10 - p00) * along : p00 + (p01 - p00) * along;
            Vector2 s1 = across ? p01 + (p11 - p01) * along : p10 + (p11 - p10) * along;
            ramps.push_back({{s0.x, s0.y}, c, {0, 0}});
            ramps.push_back({{s1.x, s1.y}, c, {0, 0}});
        };
        float lo = std::min(ta, tb), hi = std::max(ta, tb);  // stops in order, whichever way the texture runs
        stop(lo);
        for (float k = std::floor(lo) + 1; k < hi; ++k) stop(k);
        stop(hi);
        for (size_t k = base; k + 3 < ramps.size(); k += 2) {
            int q = static_cast<int>(k);
            rampIndices.insert(rampIndices.end(), {q, q + 2, q + 3, q, q + 3, q + 1});
        }
        return true;
    }

    void DrawQuad(const DrawItem& item) {
        if (item.color.a <= 0) return;
        const Vector2* c = item.corners;
        Vector2 origin = c[0], ex = c[3] - c[0], ey = c[1] - c[0];
        if (std::abs(ex.x * ey.y - ex.y * ey.x) < 1e-6f) return;
        float width = ex.Length(), height = ey.Length();
        float fill = item.mode == ImageMode::Filled ? item.fillAmount : 1;
        if (fill <= 0) return;
        const Sprite* sprite = item.sprite.empty() ? nullptr : &sprites.Get(item.sprite);
        SDL_Color color = VertexColor(item.color);
        // Local (u along ex, v along ey, both 0..1) to the window, and to the texture (v is up).
        auto at = [&](float u, float v) { return origin + ex * u + ey * v; };
        auto add = [&](float u, float v, float tu, float tv) { AddVertex(at(u, v), {tu, 1 - tv}, color); };
        // The box of the quad's part between local fractions u0..u1, v0..v1.
        auto box = [&](float u0, float v0, float u1, float v1, float& x0, float& y0, float& x1, float& y1) {
            Vector2 p[4] = {at(u0, v0), at(u1, v0), at(u0, v1), at(u1, v1)};
            x0 = x1 = p[0].x, y0 = y1 = p[0].y;
            for (const Vector2& q : p) x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
        };
        hiders.clear();
        {
            float x0, y0, x1, y1;
            box(0, 0, 1, 1, x0, y0, x1, y1);
            for (const Occluder& o : occluders)
                if (o.item > currentItem && o.x0 < x1 && x0 < o.x1 && o.y0 < y1 && y0 < o.y1) hiders.push_back(o);
            if (!hiders.empty() && Hidden(x0, y0, x1, y1)) return;
        }

        const SpriteEntry* entry = nullptr;
        const Bitmap* image = nullptr;
        // SDL's software renderer draws plain rectangles cheaper than textured ones, and each draw
        // of it is a rectangle of its own anyway.
        const bool smallOnScreen = width * height * scale * scale <= kSmallPixels;
        const bool small = !keepsPixels && smallOnScreen;
        float sw = sprite ? static_cast<float>(sprite->Width()) : 1, sh = sprite ? static_cast<float>(sprite->Height()) : 1;
        bool sliced = sprite && item.mode == ImageMode::Sliced;
        float b[4] = {item.sliceBorder[0], item.sliceBorder[1], item.sliceBorder[2], item.sliceBorder[3]};
        if (sliced && b[0] <= 0 && b[1] <= 0 && b[2] <= 0 && b[3] <= 0 && sprite->HasBorder())
            for (int i = 0; i < 4; ++i) b[i] = sprite->border[i];
        if (sprite) {
            int level = StretchedLevel(*sprite, width, height, scale);
            if (sliced && sprite->HasBorder()) {
                float texelsPerPixel = 0;
                for (int i = 0; i < 4; ++i)
                    if (b[i] > 0) texelsPerPixel = std::max(texelsPerPixel, sprite->border[i] / (b[i] * scale));
                level = MipLevel(*sprite, texelsPerPixel);
            }
            entry = &SpriteTexture(*sprite, level);
            if (!entry->texture) return;
            image = level == 0 ? &sprite->image : &sprite->mips[level - 1];
        }
        SDL_Texture* texture = entry ? entry->texture : nullptr;
        bool opaque = color.a == 255 && (!entry || entry->opaque);

        if (!sliced && fill < 1 && item.fillMethod == FillMethod::Radial360) {
            RadialFan(fill, width, height, add);
            Flush(texture, opaque);
            return;
        }
        // The quad as a grid: slices keep their borders' texels and stretch the middle, a fill
        // ends at its amount, and the sprite's flat part is cut out and drawn without its texture.
        Axis across, up;
        if (sliced) {
            auto fit = [](float& b0, float& b1, float length) {
                if (b0 + b1 > length && b0 + b1 > 0) {
                    float f = length / (b0 + b1);
                    b0 *= f, b1 *= f;
                }
            };
            fit(b[0], b[2], width);
            fit(b[1], b[3], height);
            const auto& s = sprite->border;
            across.Add(0, 0), across.Add(b[0] / width, s[0] / sw), across.Add(1 - b[2] / width, 1 - s[2] / sw), across.Add(1, 1);
            up.Add(0, 0), up.Add(b[1] / height, s[1] / sh), up.Add(1 - b[3] / height, 1 - s[3] / sh), up.Add(1, 1);
        } else {
            bool vertical = item.fillMethod == FillMethod::Vertical;
            float fu = vertical ? 1 : std::min(fill, 1.0f), fv = vertical ? std::min(fill, 1.0f) : 1;
            across.Add(0, 0), across.Add(fu, fu);
            up.Add(0, 0), up.Add(fv, fv);
        }
        // Small on screen, SDL's software renderer copies the whole quad in one go for less than
        // it would spend setting up the copies and fills of its parts. So it does a quad whose
        // texels land one to a pixel around a transparent flat part: the copy leaves the pixels
        // under transparent texels as they are, where its parts, their edges half a texel inside,
        // would each be a copy filtered anew whenever the sprite changes (a picture a pass
        // publishes again as what it outlines moves).
        const bool wholeCopy = keepsPixels && entry && entry->flatCount > 0 && entry->flatColor.a == 0 && !sliced && fill >= 1 &&
                               TexelForPixel(c, *image);
        int flats = entry && !(keepsPixels && smallOnScreen) && !wholeCopy ? entry->flatCount : 0;
        for (int f = 0; f < flats; ++f) {
            across.Split(entry->flat[f].u0), across.Split(entry->flat[f].u1);
            up.Split(entry->flat[f].v0), up.Split(entry->flat[f].v1);
        }
        // Stretched large, the sprite is also cut along its blocks (a whole number of them to a
        // cell, each cell at least kBlockPixels a side), so that its flat and clear blocks outside
        // the flat rectangles draw as plain colour or not at all.
        // Not with SDL's software renderer: each cell is a copy of its own there, and a copy's
        // set-up costs more than the texels it would leave out.
        if (entry && !sliced && !entry->blocks.empty() && !keepsPixels) {
            auto cut = [&](Axis& axis, float pixels, int texels, bool down) {
                int step = kBlock;
                while (step * pixels / texels < kBlockPixels && step < texels) step *= 2;
                if (step * 2 > texels) return;  // a cell would be half the sprite or more
                for (int t = step; t < texels; t += step) axis.Split(down ? 1 - static_cast<float>(t) / texels : static_cast<float>(t) / texels);
            };
            cut(across, width * scale, entry->texelsW, false);
            cut(up, height * scale, entry->texelsH, true);
        }
        // Cut along the edges of what hides part of the quad, so that the cells under it lie
        // wholly inside and are left out (a frame's rim around the panel drawn over its middle).
        if (ex.y == 0 && ey.x == 0 && !wholeCopy)
            for (const Occluder& o : hiders) {
                across.SplitAt((o.x0 - origin.x) / ex.x), across.SplitAt((o.x1 - origin.x) / ex.x);
                up.SplitAt((o.y0 - origin.y) / ey.y), up.SplitAt((o.y1 - origin.y) / ey.y);
            }
        auto partOf = [&](int i, int j) {
            for (int f = 0; f < flats; ++f) {
                const SpriteEntry::Rect& r = entry->flat[f];
                if (across.stops[i].tex >= r.u0 && across.stops[i + 1].tex <= r.u1 && up.stops[j].tex >= r.v0 && up.stops[j + 1].tex <= r.v1)
                    return SpriteEntry::Block::Flat;
            }
            return entry ? entry->Classify(across.stops[i].tex, up.stops[j].tex, across.stops[i + 1].tex, up.stops[j + 1].tex)
                         : SpriteEntry::Block::Mixed;
        };
        // The grid's cells: textured ones now, flat ones after with the flat colour. Neighbours
        // in a row of one kind are one quad (textured ones only where the texture is stretched
        // evenly, not across slices), so that the driver sets up fewer triangles.
        flatIndices.clear();
        for (int j = 0; j < up.count; ++j)
            for (int i = 0; i < across.count; ++i) add(across.stops[i].local, up.stops[j].local, across.stops[i].tex, up.stops[j].tex);
        const int cols = across.count;
        for (int j = 0; j + 1 < up.count; ++j) {
            if (up.stops[j + 1].local <= up.stops[j].local) continue;
            int start = -1;
            SpriteEntry::Block kind = SpriteEntry::Block::Mixed;
            auto close = [&](int end) {  // the cells start..end-1, end being a column of vertices
                if (start < 0) return;
                int k0 = j * cols + start, k1 = j * cols + end;
                auto& out = kind == SpriteEntry::Block::Flat ? flatIndices : indices;
                out.insert(out.end(), {k0, k1, k1 + cols, k0, k1 + cols, k0 + cols});
                start = -1;
            };
            for (int i = 0; i + 1 < cols; ++i) {
                if (across.stops[i + 1].local <= across.stops[i].local) continue;
                SpriteEntry::Block part = partOf(i, j);
                if (!hiders.empty() && part != SpriteEntry::Block::Clear) {
                    float x0, y0, x1, y1;
                    box(across.stops[i].local, up.stops[j].local, across.stops[i + 1].local, up.stops[j + 1].local, x0, y0, x1, y1);
                    if (Hidden(x0, y0, x1, y1)) part = SpriteEntry::Block::Clear;  // drawn over, opaque
                }
                if (part == SpriteEntry::Block::Mixed && premultiplied && image && !small) {
                    float u0 = across.stops[i].local, u1 = across.stops[i + 1].local, v0 = up.stops[j].local, v1 = up.stops[j + 1].local;
                    if (Ramp(*image, color, across.stops[i].tex, up.stops[j].tex, across.stops[i + 1].tex, up.stops[j + 1].tex,
                             at(u0, v0), at(u1, v0), at(u0, v1), at(u1, v1)))
                        part = SpriteEntry::Block::Clear;  // drawn as a ramp of plain colours
                }
                bool joins = part == SpriteEntry::Block::Flat || !sliced;
                if (start >= 0 && (part != kind || !joins)) close(i);
                if (part == SpriteEntry::Block::Clear) continue;  // nothing to draw
                if (start < 0) start = i, kind = part;
                if (!joins) close(i + 1);
            }
            close(cols - 1);
        }
        besideTextured = texture != nullptr;
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{besideTextured};
        if (!rampIndices.empty()) {  // the ramps first: they share no pixel with the grid's cells
            std::swap(vertices, ramps), std::swap(indices, rampIndices);
            Flush(nullptr);
            std::swap(vertices, ramps), std::swap(indices, rampIndices);
        }
        if (flatIndices.empty()) {
            Flush(texture, opaque);
            return;
        }
        // The premultiplied texel times the tint, as the texture would have given it.
        const Rgba8& m = entry->flatColor;
        float a = m.a / 255.0f;
        SDL_Color fc{0, 0, 0, 0};
        if (a > 0) fc = Modulated({m.r / 255.0f / a, m.g / 255.0f / a, m.b / 255.0f / a, a}, item.color);
        if (fc.a == 0) {  // a transparent part draws nothing
            Flush(texture, opaque);
            return;
        }
        if (small) {
            // Small on screen, the flat cells read a texel inside the flat part (the same colour
            // through the filter) and join the textured ones: one draw of the sprite's texture,
            // so that a run of overlapping pieces of one sprite stays one call.
            const SpriteEntry::Rect& r = entry->flat[0];
            SDL_FPoint inside{(r.u0 + r.u1) / 2, 1 - (r.v0 + r.v1) / 2};
            size_t count = vertices.size();
            vertices.reserve(count * 2);
            for (size_t k = 0; k < count; ++k) {
                SDL_Vertex v = vertices[k];
                v.tex_coord = inside;
                vertices.push_back(v);
            }
            for (int k : flatIndices) indices.push_back(k + static_cast<int>(count));
            Flush(texture, opaque);
            return;
        }
        // The flat and the textured cells do not overlap: the part that continues the batch
        // waiting to be drawn goes first, so a run of one sprite alternates fewer draws.
        std::swap(grid, vertices);
        texturedIndices.swap(indices);
        indices.clear();
        auto flat = [&] {
            vertices.assign(grid.begin(), grid.end());
            for (SDL_Vertex& v : vertices) v.color = fc, v.tex_coord = {0, 0};
            indices.assign(flatIndices.begin(), flatIndices.end());
            Flush(nullptr, fc.a == 255);
        };
        auto textured = [&] {
            if (texturedIndices.empty()) return;
            vertices.assign(grid.begin(), grid.end());
            indices.assign(texturedIndices.begin(), texturedIndices.end());
            Flush(texture, opaque);
        };
        if (Batching(nullptr, ModeFor(fc.a == 255))) flat(), textured();
        else textured(), flat();
    }

    // Clockwise from twelve o'clock: a fan from the centre along the rectangle's edge.
    template <class Add>
    void RadialFan(float fill, float width, float height, Add& add) {
        float end = fill * 2 * Pi;
        auto edgePoint = [&](float angle) {
            // The ray from the centre at `angle` (0 up, clockwise) meets the edge.
            float dx = std::sin(angle), dy = std::cos(angle);
            float tx = std::abs(dx) > 1e-6f ? (width / 2) / std::abs(dx) : 1e30f;
            float ty = std::abs(dy) > 1e-6f ? (height / 2) / std::abs(dy) : 1e30f;
            float t = std::min(tx, ty);
            return Vector2{dx * t / width + 0.5f, dy * t / height + 0.5f};
        };
        auto point = [&](Vector2 uv) { add(uv.x, uv.y, uv.x, uv.y); };
        point({0.5f, 0.5f});
        point(edgePoint(0));
        float corners[4] = {std::atan2(width, height), std::atan2(width, -height), std::atan2(-width, -height) + 2 * Pi,
                            std::atan2(-width, height) + 2 * Pi};
        Vector2 cornerUv[4] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
        for (int i = 0; i < 4; ++i)
            if (corners[i] < end) point(cornerUv[i]);
        point(edgePoint(end));
        int count = static_cast<int>(vertices.size());
        for (int i = 1; i + 1 < count; ++i) indices.insert(indices.end(), {0, i, i + 1});
    }

    void DrawMesh(const DrawItem& item) {
        const auto& vs = item.vertices;
        if (vs.empty()) return;
        const Sprite* sprite = item.sprite.empty() ? nullptr : &sprites.Get(item.sprite);
        size_t count = item.indices.empty() ? vs.size() / 3 * 3 : item.indices.size() / 3 * 3;
        auto index = [&](size_t i) -> size_t { return item.indices.empty() ? i : item.indices[i]; };
        float texelsPerPixel = 1e30f;
        for (size_t t = 0; t < count; t += 3) {
            size_t i0 = index(t), i1 = index(t + 1), i2 = index(t + 2);
            if (i0 >= vs.size() || i1 >= vs.size() || i2 >= vs.size()) {
                if (!reportedBadMesh) Console::LogError("MeshIndexOutOfRange: a triangle names a missing vertex; skipped");
                reportedBadMesh = true;
                continue;
            }
            indices.insert(indices.end(), {static_cast<int>(i0), static_cast<int>(i1), static_cast<int>(i2)});
            if (sprite) {
                auto cross = [](Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; };
                float area = std::abs(cross(vs[i1].position - vs[i0].position, vs[i2].position - vs[i0].position)) * scale * scale;
                float uvArea = std::abs(cross(vs[i1].uv - vs[i0].uv, vs[i2].uv - vs[i0].uv)) * sprite->Width() * sprite->Height();
                if (area > 1e-8f) texelsPerPixel = std::min(texelsPerPixel, std::sqrt(uvArea / area));
            }
        }
        if (indices.empty()) return;
        bool opaque = true;
        for (const DrawVertex& v : vs) {
            AddVertex(v.position, {v.uv.x, 1 - v.uv.y}, Modulated(v.color, item.color));
            opaque = opaque && vertices.back().color.a == 255;
        }
        SDL_Texture* texture = nullptr;
        if (sprite) {
            const SpriteEntry& entry = SpriteTexture(*sprite, MipLevel(*sprite, texelsPerPixel >= 1e30f ? 1 : texelsPerPixel));
            texture = entry.texture;
            opaque = opaque && entry.opaque;
            if (!texture) {
                vertices.clear(), indices.clear();
                return;
            }
        }
        Flush(texture, opaque);
    }

    const TextEntry& TextRun(const DrawItem& item, float wrapPx) {
        float sizePx = item.fontSize * scale;
        int column = static_cast<int>(item.align) % 3;
        textKey.assign(item.text);
        textKey.push_back('\0');
        auto append = [&](const void* p, size_t n) { textKey.append(static_cast<const char*>(p), n); };
        append(&sizePx, sizeof sizePx);
        append(&wrapPx, sizeof wrapPx);
        textKey.push_back(item.bold ? 'b' : 'r');
        textKey.push_back(static_cast<char>('0' + column));
        auto [it, added] = textTextures.try_emplace(textKey);
        TextEntry& entry = it->second;
        entry.lastUsed = frames;
        if (!added) return entry;

        ++textTexturesMade;
        TextLayout layout = text.Layout(item.text, sizePx, wrapPx, item.bold);
        entry.block = layout.size;
        // The ink of every glyph, lines aligned within the block as they will be on screen.
        int x0 = 1 << 30, y0 = 1 << 30, x1 = -(1 << 30), y1 = -(1 << 30);
        auto place = [&](auto&& visit) {
            for (size_t li = 0; li < layout.lines.size(); ++li) {
                const auto& line = layout.lines[li];
                float lineX = column == 0 ? 0 : column == 1 ? (layout.size.x - line.width) / 2 : layout.size.x - line.width;
                int originX = static_cast<int>(std::lround(lineX));
                int originY = static_cast<int>(std::lround(li * layout.lineHeight));
                for (size_t gi = line.first; gi < line.end; ++gi) {
                    const auto& placed = layout.glyphs[gi];
                    const Glyph& g = *placed.glyph;
                    if (g.width <= 0 || g.height <= 0) continue;
                    visit(g, originX + static_cast<int>(std::lround(placed.x)) + g.offsetX, originY + g.offsetY);
                }
            }
        };
        place([&](const Glyph& g, int gx, int gy) {
            x0 = std::min(x0, gx), y0 = std::min(y0, gy), x1 = std::max(x1, gx + g.width), y1 = std::max(y1, gy + g.height);
        });
        if (x0 >= x1 || y0 >= y1) return entry;
        int w = x1 - x0, h = y1 - y0;
        std::vector<uint8_t> coverage(static_cast<size_t>(w) * h, 0);
        place([&](const Glyph& g, int gx, int gy) {
            for (int y = 0; y < g.height; ++y)
                for (int x = 0; x < g.width; ++x) {
                    uint8_t k = g.coverage[static_cast<size_t>(y) * g.width + x];
                    uint8_t& d = coverage[static_cast<size_t>(gy - y0 + y) * w + (gx - x0 + x)];
                    d = static_cast<uint8_t>(255 - (255 - d) * (255 - k) / 255);  // overlapping glyphs blend over
                }
        });
        std::vector<uint8_t> pixels(coverage.size() * 4);
        for (size_t i = 0; i < coverage.size(); ++i) std::memset(&pixels[i * 4], coverage[i], 4);  // white, premultiplied
        // Drawn at whole output pixels, one texel to a pixel: nearest sampling is exact and cheaper.
        entry.texture = MakeTexture(w, h, pixels, SDL_ScaleModeNearest);
        entry.width = w, entry.height = h, entry.inkX = x0, entry.inkY = y0;
        // Most of a run's box is the space between and around glyphs: runs of inked tiles per row.
        auto inked = [&](int tx, int ty, int tw, int th) {
            for (int y = ty; y < ty + th; ++y)
                for (int x = tx; x < tx + tw; ++x)
                    if (coverage[static_cast<size_t>(y) * w + x] != 0) return true;
            return false;
        };
        for (int ty = 0; ty < h; ty += kTextTile) {
            int th = std::min(kTextTile, h - ty), start = -1;
            for (int tx = 0; tx < w; tx += kTextTile) {
                bool ink = inked(tx, ty, std::min(kTextTile, w - tx), th);
                if (ink && start < 0) start = tx;
                if (!ink && start >= 0) entry.inked.push_back({start, ty, tx - start, th}), start = -1;
            }
            if (start >= 0) entry.inked.push_back({start, ty, w - start, th});
        }
        return entry;
    }

    void DrawText(const DrawItem& item) {
        if (item.text.empty() || item.color.a <= 0) return;
        float left = std::min(item.corners[0].x, item.corners[2].x) * scale;
        float right = std::max(item.corners[0].x, item.corners[2].x) * scale;
        float top = std::min(item.corners[0].y, item.corners[2].y) * scale;
        float bottom = std::max(item.corners[0].y, item.corners[2].y) * scale;
        const TextEntry& run = TextRun(item, item.wrap ? right - left : 0);
        if (!run.texture) return;
        int column = static_cast<int>(item.align) % 3, row = static_cast<int>(item.align) / 3;
        float blockX = column == 0 ? left : column == 1 ? left + (right - left - run.block.x) / 2 : right - run.block.x;
        float blockY = row == 0 ? top : row == 1 ? top + (bottom - top - run.block.y) / 2 : bottom - run.block.y;
        // Whole output pixels keep glyphs as crisp as they were rendered.
        float x = static_cast<float>(std::lround(blockX) + run.inkX), y = static_cast<float>(std::lround(blockY) + run.inkY);
        SDL_Color c = VertexColor(item.color);
        float tw = static_cast<float>(run.width), th = static_cast<float>(run.height);
        for (const SDL_Rect& r : run.inked) {
            int k = static_cast<int>(vertices.size());
            float left = (x + r.x) / scale, top = (y + r.y) / scale, right = (x + r.x + r.w) / scale, bottom = (y + r.y + r.h) / scale;
            float u0 = r.x / tw, v0 = r.y / th, u1 = (r.x + r.w) / tw, v1 = (r.y + r.h) / th;
            AddVertex({left, top}, {u0, v0}, c), AddVertex({left, bottom}, {u0, v1}, c);
            AddVertex({right, bottom}, {u1, v1}, c), AddVertex({right, top}, {u1, v0}, c);
            indices.insert(indices.end(), {k, k + 1, k + 2, k, k + 2, k + 3});
        }
        Flush(run.texture);
    }

    // The number of leading items `a` and `b` share, drawn on the same picture.
    static size_t SharedStart(const DrawList& a, const DrawList& b) {
        if (a.width != b.width || a.height != b.height || !(a.clearColor == b.clearColor)) return 0;
        const auto &x = a.Items(), &y = b.Items();
        size_t i = 0;
        while (i < x.size() && i < y.size() && x[i] == y[i]) ++i;
        return i;
    }

    // How many of the list's first items this frame copies from `underDimmer` instead of
    // drawing (0: none), after drawing them there if they are worth keeping:
    // - the items that stayed the same for the last kLayerFrames frames drawn, when there are at
    //   least kLayerItems of them (a board under its moving pieces, a pop-up's dimmer that stays
    //   as it is under the pop-up's animations);
    // - else, with a dimmer over the picture, the items under the top dimmer once they are the
    //   ones the frame before drew (a fading dimmer, its pop-up's panel sliding in).
    // A picture kept that still holds the list's first items serves until one that holds
    // kLayerItems more is worth drawing.
    // `boxes`: the frame is drawn in damaged boxes, which are copied by window pixel.
    size_t LayerFor(const DrawList& list, bool boxes, bool whole) {
        const auto& items = list.Items();
        if (!keepsPixels || items.empty()) return 0;
        Color background;
        const size_t first = FirstShown(items, background);
        const size_t top = TopDimmer(items, first);
        const size_t same = hasShown ? SharedStart(shown, list) : 0;
        if (same == 0) {
            stableFrames = 0;
        } else {
            stableItems = stableFrames == 0 ? same : std::min(stableItems, same);
            ++stableFrames;
        }
        int pixelW = 0, pixelH = 0;
        SDL_GetRendererOutputSize(renderer, &pixelW, &pixelH);
        if (boxes && (pixelW != outputW || pixelH != outputH)) return 0;
        UnderDimmer& layer = underDimmer;
        if (layer.texture && (layer.w != pixelW || layer.h != pixelH)) DropUnderDimmer();
        const size_t count = layer.items.Items().size();
        const size_t held = layer.valid && count >= first && SameStart(layer.items, list, count) ? count : 0;
        auto use = [&](size_t n) {
            if (n != held && !FillLayer(list, n)) return size_t{0};
            layer.lastUsed = frames;
            return n;
        };
        // Not when the window lost its picture (nothing moved: the whole list is drawn once),
        // and never the whole list (nothing would be drawn over it).
        const size_t settledItems = std::min(stableItems, items.size() - 1);
        const bool settled = !whole && stableFrames >= kLayerFrames && settledItems >= kLayerItems && settledItems >= first;
        size_t want = settled ? settledItems : 0;
        // Under a dimmer that changes (or over what it covers that does not), the picture under it;
        // what changes from frame to frame under it is drawn directly, not copied twice.
        const bool dimmed = top < items.size() && want <= top && (held == top || same >= top);
        if (dimmed) want = top;
        if (held > 0 && (held >= kLayerItems || held == top) && (want == 0 || want < held + kLayerItems)) return use(held);
        return want > 0 ? use(want) : 0;
    }

    // Draws the list's first `count` items into `underDimmer`, whole, undarkened by what follows.
    bool FillLayer(const DrawList& list, size_t count) {
        UnderDimmer& layer = underDimmer;
        int pixelW = 0, pixelH = 0;
        SDL_GetRendererOutputSize(renderer, &pixelW, &pixelH);
        if (!layer.texture) {
            Uint32 format = SDL_GetWindowPixelFormat(SDL_RenderGetWindow(renderer));
            layer.texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, pixelW, pixelH);
            if (!layer.texture) return false;
            SDL_SetTextureBlendMode(layer.texture, SDL_BLENDMODE_NONE);
            layer.w = pixelW, layer.h = pixelH;
        }
        const auto& items = list.Items();
        layer.items.width = list.width, layer.items.height = list.height, layer.items.clearColor = list.clearColor;
        layer.items.Items().assign(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(count));
        layer.valid = false;
        if (SDL_SetRenderTarget(renderer, layer.texture) != 0) return DropUnderDimmer(), false;
        // The target's picture letterboxed as the window's is: it is the window's size.
        SDL_RenderSetLogicalSize(renderer, logicalW, logicalH);
        drawingLayer = true;
        Draw(layer.items);
        drawingLayer = false;
        SDL_SetRenderTarget(renderer, nullptr);
        layer.valid = true;
        return true;
    }

    // Copies the layer's picture where `box` (list pixels; null: the whole window) is drawn, as
    // SDL clips to it: its edges scaled to window pixels and cut down to whole ones.
    void CopyLayer(const SDL_Rect* box) {
        SDL_Rect pixels{0, 0, 0, 0};
        if (box) {
            const double s = scale;
            pixels = {static_cast<int>(std::floor(box->x * s)), static_cast<int>(std::floor(box->y * s)),
                      static_cast<int>(std::floor(box->w * s)), static_cast<int>(std::floor(box->h * s))};
        }
        // Unscaled and unblended: a copy of rows.
        SDL_RenderSetLogicalSize(renderer, 0, 0);
        SDL_RenderCopy(renderer, underDimmer.texture, box ? &pixels : nullptr, box ? &pixels : nullptr);
        SDL_RenderSetLogicalSize(renderer, logicalW, logicalH);
        ++drawCalls;
    }

    void DropUnderDimmer() {
        if (underDimmer.texture) SDL_DestroyTexture(underDimmer.texture);
        underDimmer.texture = nullptr;
        underDimmer.valid = false;
        underDimmer.items.Clear();
    }

    void SweepText() {
        if (frames - lastSweep < kTextIdleFrames) return;
        lastSweep = frames;
        for (auto it = textTextures.begin(); it != textTextures.end();) {
            if (frames - it->second.lastUsed <= kTextIdleFrames) {
                ++it;
                continue;
            }
            DestroyTexture(it->second.texture);
            it = textTextures.erase(it);
        }
    }
};

std::unique_ptr<SdlRenderer> SdlRenderer::Create(Window& window, const SpriteLibrary& sprites, const TextService& text,
                                                 std::string& error, RendererChoice choice) {
    SDL_Renderer* renderer = nullptr;
    if (ResolveRendererChoice(choice) == RendererChoice::Gpu) {
        // Flat 2D drawing tests no depth: without a depth buffer a software GL driver also takes
        // its fast path for plain and opaque fills. Read when the renderer makes its GL context.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        renderer = SDL_CreateRenderer(window.Handle(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    }
    if (!renderer) {
        // Straight into the window's own framebuffer: left to itself, SDL would stream the surface
        // through a GL texture, loading the GL driver after all. Read when the surface is made.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window.Handle(), -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        error = std::string("RendererCreateFailed: ") + SDL_GetError();
        return nullptr;
    }
    auto impl = std::make_unique<Impl>(renderer, sprites, text);
    SDL_RendererInfo info{};
    impl->keepsPixels = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    if (SDL_SetRenderDrawBlendMode(renderer, premultiplied) == 0) {
        impl->blend = premultiplied;
        impl->premultiplied = true;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(impl)));
}

SdlRenderer::SdlRenderer(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}

SdlRenderer::~SdlRenderer() = default;

int SdlRenderer::OutputWidth() const { return _impl->outputW; }
int SdlRenderer::OutputHeight() const { return _impl->outputH; }
int SdlRenderer::FrameCount() const { return _impl->frames; }
bool SdlRenderer::LastRenderPresented() const { return _impl->lastPresented; }
void SdlRenderer::Invalidate() { _impl->invalid = true; }

std::string SdlRenderer::BackendName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(_impl->renderer, &info) != 0 || !info.name) return "unknown";
    return info.name;
}
size_t SdlRenderer::SpriteTextureCount() const { return _impl->spriteTextures.size(); }
size_t SdlRenderer::TextTextureCount() const { return _impl->textTextures.size(); }
int SdlRenderer::TextTexturesMade() const { return _impl->textTexturesMade; }
int SdlRenderer::LastFrameDrawCalls() const { return _impl->drawCalls; }
double SdlRenderer::LastFrameArea() const { return _impl->area; }
double SdlRenderer::LastFrameTexturedArea() const { return _impl->texturedArea; }
double SdlRenderer::LastFrameDamagedArea() const { return _impl->damagedArea; }
bool SdlRenderer::RedrawsOnlyDamage() const { return _impl->keepsPixels; }
bool SdlRenderer::LastFrameReusedUnderDimmer() const { return _impl->reusedUnderDimmer; }
size_t SdlRenderer::LastFrameCopiedItems() const { return _impl->layerItems; }
bool SdlRenderer::HoldsUnderDimmer() const { return _impl->underDimmer.texture != nullptr; }

void SdlRenderer::Render(const DrawList& list) {
    Impl& d = *_impl;
    int oldW = d.outputW, oldH = d.outputH;
    d.UpdateOutput(list);
    bool resized = oldW != d.outputW || oldH != d.outputH;
    const bool whole = !d.hasShown || d.invalid || resized;
    if (whole) d.underDimmer.valid = false;
    // A replaced sprite changes the items that draw it, and only those.
    d.replaced.clear();
    d.ForgetReplacedSprites();
    const auto replaced = [&d](const DrawItem& item) { return d.Replaced(item); };
    const bool stale = !d.replaced.empty() && std::any_of(list.Items().begin(), list.Items().end(), replaced);
    if (!d.replaced.empty()) {
        const auto& held = d.underDimmer.items.Items();
        if (std::any_of(held.begin(), held.end(), replaced)) d.underDimmer.valid = false;
    }
    if (!whole && !stale && d.shown.SameFrame(list)) {
        d.lastPresented = false;
        return;
    }
    FrameDamage::Result damage;
    damage.full = true;
    // Only where the list changed, on a target that kept the last frame (same size, clear colour
    // and sprites, so that every unchanged item draws as it did).
    if (d.keepsPixels && !whole)
        damage = FrameDamage::Between(d.shown, list, d.textBounds, d.DamagePad(),
                                      d.replaced.empty() ? FrameDamage::Stale{} : FrameDamage::Stale(replaced));
    if (!damage.full && damage.boxes.empty()) {
        // What changed draws nothing (an empty clip, a clip around nothing).
        d.shown = list;
        d.lastPresented = false;
        return;
    }
    ++d.frames;
    d.ResetCounts();
    d.reusedUnderDimmer = false;
    // What lies under the changes may be copied from a picture of it kept from before.
    d.layerItems = d.LayerFor(list, !damage.full, whole);
    if (damage.full) {
        if (d.layerItems > 0) {
            Color background;
            const size_t top = d.TopDimmer(list.Items(), d.FirstShown(list.Items(), background));
            d.reusedUnderDimmer = top < list.Items().size() && top == d.layerItems;
            d.CopyLayer(nullptr);
        }
        d.Draw(list, nullptr, d.layerItems);
        d.damagedArea = static_cast<double>(d.outputW) * d.outputH;
    } else {
        d.damageBoxes.clear();
        for (const DamageBox& box : damage.boxes) {
            SDL_Rect rect{static_cast<int>(box.x0), static_cast<int>(box.y0), static_cast<int>(box.x1 - box.x0),
                          static_cast<int>(box.y1 - box.y0)};
            if (d.layerItems > 0) d.CopyLayer(&rect);
            d.Draw(list, &rect, d.layerItems);
            d.damageBoxes.push_back(rect);
        }
        d.damagedArea = static_cast<double>(damage.Area()) * d.scale * d.scale;
    }
    d.Present(damage.full ? nullptr : &d.damageBoxes);
    d.shown = list;
    d.hasShown = true;
    d.invalid = false;
    d.lastPresented = true;
    d.SweepText();
    d.SweepStretched();
    if (d.underDimmer.texture) {
        Color background;
        const auto& items = list.Items();
        if (d.TopDimmer(items, d.FirstShown(items, background)) < items.size()) d.underDimmer.lastUsed = d.frames;
        else if (d.frames - d.underDimmer.lastUsed > Impl::kCopyIdleFrames) d.DropUnderDimmer();
    }
}

bool SdlRenderer::SaveWindowPng(const std::string& path, std::string& error) {
    Impl& d = *_impl;
    if (!d.hasShown) {
        error = "no frame has been shown yet";
        return false;
    }
    // A GL back buffer is undefined after a present, so the last frame is drawn again and read;
    // the software renderer's surface still holds what the window shows.
    if (!d.keepsPixels) {
        d.ResetCounts();
        d.Draw(d.shown);
    }
    int pixelW = 0, pixelH = 0;
    SDL_GetRendererOutputSize(d.renderer, &pixelW, &pixelH);
    SDL_RenderSetLogicalSize(d.renderer, 0, 0);
    // Only the letterboxed picture, centred.
    SDL_Rect area{(pixelW - d.outputW) / 2, (pixelH - d.outputH) / 2, d.outputW, d.outputH};
    Bitmap bitmap(area.w, area.h);
    // Read in bands: the driver reads into a buffer of its own the size of what is asked for.
    constexpr int kBandRows = 64;
    int read = 0;
    for (int y = 0; y < area.h && read == 0; y += kBandRows) {
        SDL_Rect band{area.x, area.y + y, area.w, std::min(kBandRows, area.h - y)};
        read = SDL_RenderReadPixels(d.renderer, &band, SDL_PIXELFORMAT_RGBA32, bitmap.At(0, y), area.w * 4);
    }
    SDL_RenderSetLogicalSize(d.renderer, d.logicalW, d.logicalH);
    if (!d.keepsPixels) SDL_RenderPresent(d.renderer);
    if (read != 0) {
        error = std::string("WindowReadFailed: ") + SDL_GetError();
        return false;
    }
    if (!d.premultiplied) {
        // What the window shows is opaque; the bitmap keeps premultiplied pixels either way.
        for (size_t i = 3; i < bitmap.Data().size(); i += 4) bitmap.Data()[i] = 255;
    }
    std::string reason;
    if (!bitmap.SavePng(path, &reason)) {
        error = "cannot write the screenshot \"" + path + "\": " + reason;
        return false;
    }
    return true;
}

}  // namespace engine
