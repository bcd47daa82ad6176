/*
 * Draws a DrawList into a bitmap on the CPU. Render sizes and clears the image, resolves sprites
 * and text layouts in Prepare on the calling thread, then splits the rows into bands, and
 * RenderBand walks the whole prepared list once per band. Bands read the same prepared items but
 * write disjoint rows, so painting needs no lock and overlapping items still land in list order.
 * Colour travels as premultiplied floats from ToPremul through Texture::Sample to Blend; quads and
 * glyphs scale it by coverage to soften their edges. Prepare must finish before a band starts.
 */
#include "engine/render/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/core/Console.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TriangleSpans.h"
#include "engine/text/TextService.h"

namespace engine {

namespace {

constexpr float SoftwarePi = 3.14159265358979f;

// A colour whose r, g and b are already multiplied by a, so fading it by coverage means scaling
// all four channels alike.
struct Premul {
    float r, g, b, a;
};

// Clamps before multiplying, so no channel can exceed alpha: (1, 0.5, 0, 0.5) becomes (0.5, 0.25,
// 0, 0.5).
Premul ToPremul(Color c) {
    float a = std::clamp(c.a, 0.0f, 1.0f);
    return {std::clamp(c.r, 0.0f, 1.0f) * a, std::clamp(c.g, 0.0f, 1.0f) * a, std::clamp(c.b, 0.0f, 1.0f) * a, a};
}

float SoftwareClamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// Signed area of the parallelogram spanned by a and b; the sign flips when they are exchanged, and
// 0 means they are parallel.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Source over destination, both premultiplied.
[[gnu::always_inline]] inline void Blend(uint8_t* d, const Premul& s) {
    // All four channels are tested because a premultiplied colour with zero alpha but non-zero r,
    // g or b still adds light.
    if (s.a <= 0 && s.r <= 0 && s.g <= 0 && s.b <= 0) return;
    if (s.a >= 1) {
        d[0] = static_cast<uint8_t>(std::min(255.0f, s.r * 255 + 0.5f));
        d[1] = static_cast<uint8_t>(std::min(255.0f, s.g * 255 + 0.5f));
        d[2] = static_cast<uint8_t>(std::min(255.0f, s.b * 255 + 0.5f));
        d[3] = 255;
        return;
    }
    float k = 1 - s.a;
    // The limit is applied before the 0.5 is added, so the largest value is 255.5, which truncates
    // to 255 and cannot wrap. Half-strength red (r and a 0.5) over 200 gives 127.5 + 100 = 227.5,
    // stored as 228.
    d[0] = static_cast<uint8_t>(std::min(255.0f, s.r * 255 + d[0] * k) + 0.5f);
    d[1] = static_cast<uint8_t>(std::min(255.0f, s.g * 255 + d[1] * k) + 0.5f);
    d[2] = static_cast<uint8_t>(std::min(255.0f, s.b * 255 + d[2] * k) + 0.5f);
    d[3] = static_cast<uint8_t>(std::min(255.0f, s.a * 255 + d[3] * k) + 0.5f);
}

// One level of a sprite's image, sampled in its own texel coordinates (x right, y down).
struct Texture {
    // Points into the sprite given to TextureFor and is not owned, so the sprite must outlive
    // this.
    const Bitmap* image = nullptr;
    float scaleX = 1, scaleY = 1;  // from full-size texels to this level's texels
    bool nearest = false;

    // Bilinear in 8-bit fixed point: this is the renderer's innermost loop.
    [[gnu::always_inline]] Premul Sample(float tx, float ty) const {
        const Bitmap& im = *image;
        int w = im.Width(), h = im.Height();
        const uint8_t* data = im.Data().data();
        tx *= scaleX;
        ty *= scaleY;
        constexpr float byteScale = 1.0f / 255;
        if (nearest) {
            // Clamping repeats the border texels. Soft quad edges are drawn up to half a pixel
            // outside the quad, so positions a little out of range do occur here.
            int x = std::clamp(FloorInt(tx), 0, w - 1), y = std::clamp(FloorInt(ty), 0, h - 1);
            const uint8_t* p = data + (static_cast<size_t>(y) * w + x) * 4;
            return {p[0] * byteScale, p[1] * byteScale, p[2] * byteScale, p[3] * byteScale};
        }
        // Texel centres sit at half coordinates; after this shift a whole number lands exactly on
        // a texel and the fraction is the weight of its right or lower neighbour.
        float fx = tx - 0.5f, fy = ty - 0.5f;
        int ix = FloorInt(fx), iy = FloorInt(fy);
        // Weights run from 0 to 256. At fx = 2.25 the left texel is 2 and ax is 64, so the mix is
        // 192 parts of texel 2 and 64 parts of texel 3.
        int ax = static_cast<int>((fx - ix) * 256), ay = static_cast<int>((fy - iy) * 256);
        int x0 = std::clamp(ix, 0, w - 1), x1 = std::clamp(ix + 1, 0, w - 1);
        int y0 = std::clamp(iy, 0, h - 1), y1 = std::clamp(iy + 1, 0, h - 1);
        const uint8_t* r0 = data + static_cast<size_t>(y0) * w * 4;
        const uint8_t* r1 = data + static_cast<size_t>(y1) * w * 4;
        const uint8_t *p00 = r0 + x0 * 4, *p10 = r0 + x1 * 4, *p01 = r1 + x0 * 4, *p11 = r1 + x1 * 4;
        float out[4];
        for (int c = 0; c < 4; ++c) {
            int top = p00[c] * (256 - ax) + p10[c] * ax;
            int bottom = p01[c] * (256 - ax) + p11[c] * ax;
            // The two passes scale by 256 each, hence the 65536. The largest sum is 255 * 65536,
            // which fits an int and is still exact in a float.
            out[c] = static_cast<float>(top * (256 - ay) + bottom * ay) * (byteScale / 65536);
        }
        return {out[0], out[1], out[2], out[3]};
    }

    // The cast truncates towards zero, so negative fractions need one step down: -0.25 casts to 0
    // and becomes -1, while -2.0 stays -2.
    static int FloorInt(float v) {
        int i = static_cast<int>(v);
        return v < static_cast<float>(i) ? i - 1 : i;
    }
};

// Picks the level whose texels are closest to one per screen pixel, never smaller than it.
Texture TextureFor(const Sprite& sprite, float texelsPerPixel, bool nearest) {
    Texture t{&sprite.image, 1, 1, nearest};
    int level = 0;
    // Each level is taken to halve the resolution. With 5 texels per pixel the ratio goes 5, 2.5,
    // 1.25, ending at level 2, which is mips[1]; the loop also stops at the last level there is.
    while (texelsPerPixel >= 2 && level < static_cast<int>(sprite.mips.size())) {
        texelsPerPixel /= 2;
        ++level;
    }
    if (level > 0) {
        t.image = &sprite.mips[level - 1];
        // Taken from the real sizes rather than a power of two, because odd sizes do not halve
        // evenly: a 5-texel sprite with a 2-texel level needs 0.4, not 0.5.
        t.scaleX = static_cast<float>(t.image->Width()) / sprite.Width();
        t.scaleY = static_cast<float>(t.image->Height()) / sprite.Height();
    }
    return t;
}

// 9-slice along one axis: screen position p in [0, length] to a texel position in [0, size].
[[gnu::always_inline]] inline float SliceMap(float p, float length, float b0, float b1, float s0, float s1, float size) {
    // Borders too big for the length shrink in proportion until they just meet: 20 and 40 in a
    // length of 30 become 10 and 20, leaving no middle.
    if (b0 + b1 > length && b0 + b1 > 0) {
        float f = length / (b0 + b1);
        b0 *= f, b1 *= f;
    }
    if (p < b0) return b0 > 0 ? p / b0 * s0 : 0;
    if (p > length - b1) return b1 > 0 ? size - (length - p) / b1 * s1 : size;
    // With length 100, screen borders of 10, texel borders of 20 and size 64, p = 5 maps to 10, p
    // = 50 to 20 + 40 / 80 * 24 = 32, and p = 95 to 54.
    float middle = length - b0 - b1;
    return middle > 0 ? s0 + (p - b0) / middle * (size - s0 - s1) : s0;
}

}  // namespace

// Threads that each draw one band of a frame, started on the first frame that needs them and
// kept until the renderer goes.
class SoftwareRenderer::Workers {
public:
    explicit Workers(int count) {
        for (int i = 0; i < count; ++i) _threads.emplace_back([this, i] { Run(i); });
    }
    ~Workers() {
        {
            // The flag changes under the mutex so that a worker which has just tested its wait
            // condition cannot fall asleep and miss the notification.
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        for (auto& thread : _threads) thread.join();
    }
    int Count() const { return static_cast<int>(_threads.size()); }

    // Runs job(1) .. job(bands - 1) on the workers and job(0) here; returns when all are done.
    void RunBands(int bands, const std::function<void(int)>& job) {
        {
            std::lock_guard lock(_mutex);
            // Only the address is kept. That is enough because RunBands does not return normally
            // until the workers have finished with the job.
            _job = &job;
            _bands = bands;
            // Counts only the bands given to workers; band 0 runs on the calling thread and is not
            // waited for.
            _pending = bands - 1;
            // A new number is what tells a sleeping worker there is work. A plain flag would let a
            // quick worker run the same job twice.
            ++_generation;
        }
        _wake.notify_all();
        job(0);
        std::unique_lock lock(_mutex);
        _done.wait(lock, [this] { return _pending == 0; });
        _job = nullptr;
    }

private:
    // Worker loop: sleep until the generation changes, take the job under the lock, run it
    // unlocked, then report. Worker i draws band i + 1.
    void Run(int index) {
        uint64_t seen = 0;
        for (;;) {
            const std::function<void(int)>* job = nullptr;
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [&] { return _stopping || _generation != seen; });
                if (_stopping) return;
                seen = _generation;
                // The pool may be larger than this frame's band count. Spare workers go back to
                // sleep without touching _pending, which never counted them.
                if (index + 1 >= _bands) continue;
                job = _job;
            }
            (*job)(index + 1);
            std::lock_guard lock(_mutex);
            if (--_pending == 0) _done.notify_one();
        }
    }

    // Filled in the constructor body, when the mutex and the fields below already exist. Starting
    // threads in the initialiser list would let them use those members too early.
    std::vector<std::thread> _threads;
    std::mutex _mutex;
    std::condition_variable _wake, _done;
    const std::function<void(int)>* _job = nullptr;
    int _bands = 0;
    int _pending = 0;
    uint64_t _generation = 0;
    bool _stopping = false;
};

// Both services are held by reference and must outlive the renderer.
SoftwareRenderer::SoftwareRenderer(const SpriteLibrary& sprites, const TextService& text) : _sprites(sprites), _text(text) {}

SoftwareRenderer::~SoftwareRenderer() = default;

// Zero on an axis means following the list's size on that axis. The new size takes effect at the
// next Render: a fixed width of 1600 and height 0 with an 800x600 list gives 1600x600, scaled by 2
// and 1.
void SoftwareRenderer::SetOutputSize(int width, int height) {
    if (width < 0 || height < 0) throw std::invalid_argument("SoftwareRenderer: negative output size");
    _fixedWidth = width;
    _fixedHeight = height;
}

Rgba8 SoftwareRenderer::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _image.Width() || y >= _image.Height())
        throw std::out_of_range("SoftwareRenderer::Pixel outside the image");
    return _image.Pixel(x, y);
}

void SoftwareRenderer::Render(const DrawList& list) {
    // At least 1, so that the scale divisions below are defined for an empty list size.
    int listW = std::max(1, list.width), listH = std::max(1, list.height);
    int w = _fixedWidth > 0 ? _fixedWidth : listW;
    int h = _fixedHeight > 0 ? _fixedHeight : listH;
    _scaleX = static_cast<float>(w) / listW;
    _scaleY = static_cast<float>(h) / listH;
    if (_image.Width() != w || _image.Height() != h) _image = Bitmap(w, h);
    Color clear = list.clearColor;
    auto toByte = [](float v) { return static_cast<uint8_t>(std::lround(SoftwareClamp01(v) * 255)); };
    _image.Fill({toByte(clear.r), toByte(clear.g), toByte(clear.b), toByte(clear.a)});

    Prepare(list);

    // hardware_concurrency may return 0 when the count is unknown, hence the lower limit of 1. The
    // upper limit of 8 applies only when no thread count was set.
    int bands = _threads > 0 ? _threads : std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
    // A height of 200 allows 200 / 64 = 3 bands; anything under 128 rows is drawn on the calling
    // thread alone.
    bands = std::clamp(std::min(bands, h / 64), 1, 64);  // a band of fewer rows is not worth a thread
    if (bands > 1) {
        // The pool only grows; a frame with fewer bands reuses the larger one. The reset joins the
        // old threads before new ones are started.
        if (!_workers || _workers->Count() < bands - 1) {
            _workers.reset();
            _workers = std::make_unique<Workers>(bands - 1);
        }
        // One band's end is computed by the same formula as the next one's start, so no row is
        // missed or drawn twice: 200 rows in 3 bands split at 0, 66, 133 and 200.
        _workers->RunBands(bands, [this, bands, h](int i) { RenderBand(h * i / bands, h * (i + 1) / bands); });
    } else {
        RenderBand(0, h);
    }
    ++_frames;
}

// Does the lookups, text layout and error logging once per frame on one thread, so the bands have
// only results to read.
void SoftwareRenderer::Prepare(const DrawList& list) {
    _prepared.resize(list.Size());
    for (size_t i = 0; i < list.Size(); ++i) {
        const DrawItem& item = list.Items()[i];
        Prepared& p = _prepared[i];
        // Points into the list, so these entries are meaningful only while Render is running with
        // that list.
        p.item = &item;
        p.sprite = item.sprite.empty() || item.kind == DrawKind::Text ? nullptr : &_sprites.Get(item.sprite);
        // Entries are reused from frame to frame, so an old layout has to be cleared.
        p.layout = {};
        if (item.kind == DrawKind::Text && !item.text.empty()) {
            float width = std::abs(item.corners[2].x - item.corners[0].x) * _scaleX;
            // Laid out at output size rather than stretched afterwards; the wrap width is in
            // output pixels too, and 0 is passed when the item does not wrap.
            p.layout = _text.Layout(item.text, item.fontSize * _scaleY, item.wrap ? width : 0, item.bold);
        }
        // Logged once for the renderer's lifetime, otherwise a bad mesh would fill the console
        // every frame. DrawMesh makes its own index check, so skipping this loop is harmless.
        if (item.kind == DrawKind::Mesh && !_reportedBadMesh) {
            for (uint32_t index : item.indices)
                if (index >= item.vertices.size()) {
                    Console::LogError("MeshIndexOutOfRange: a triangle names a missing vertex; skipped");
                    _reportedBadMesh = true;
                    break;
                }
        }
    }
}

void SoftwareRenderer::RenderBand(int y0, int y1) const {
    // The bottom clip is the band itself. Since ClipOf intersects with the clip above it, nested
    // clips cannot reach another band's rows.
    std::vector<Clip> clips{Clip{0, y0, _image.Width(), y1}};
    for (const Prepared& p : _prepared) {
        switch (p.item->kind) {
            case DrawKind::Quad: DrawQuad(p, clips.back()); break;
            case DrawKind::Mesh: DrawMesh(p, clips.back()); break;
            case DrawKind::Text: DrawText(p, clips.back()); break;
            // Pushed even when the intersection is empty, so that the matching pop removes the
            // right entry.
            case DrawKind::PushClip: clips.push_back(ClipOf(*p.item, clips.back())); break;
            case DrawKind::PopClip:
                // An unmatched pop keeps the band's own clip.
                if (clips.size() > 1) clips.pop_back();
                break;
        }
    }
}

// Uses opposite corners 0 and 2 in either order and treats the item as an upright rectangle;
// rotation is not followed.
SoftwareRenderer::Clip SoftwareRenderer::ClipOf(const DrawItem& item, const Clip& top) const {
    float xa = item.corners[0].x * _scaleX, xb = item.corners[2].x * _scaleX;
    float ya = item.corners[0].y * _scaleY, yb = item.corners[2].y * _scaleY;
    // Pixels whose centres lie inside the rectangle.
    auto first = [](float edge) { return static_cast<int>(std::ceil(edge - 0.5f)); };
    // Edges at 2.3 and 5.6 give the range 2 to 6, end excluded: pixels 2 to 5, with centres 2.5 to
    // 5.5. Rectangles sharing an edge share no pixel.
    Clip c{first(std::min(xa, xb)), first(std::min(ya, yb)), first(std::max(xa, xb)), first(std::max(ya, yb))};
    c.x0 = std::max(c.x0, top.x0), c.y0 = std::max(c.y0, top.y0);
    c.x1 = std::min(c.x1, top.x1), c.y1 = std::min(c.y1, top.y1);
    // An empty intersection becomes a zero-sized clip instead of an inverted one.
    c.x1 = std::max(c.x1, c.x0), c.y1 = std::max(c.y1, c.y0);
    return c;
}

// Visits the quad's bounding box and maps each pixel centre to (u, v) inside it, so rotated and
// mirrored quads take the same path. The shape comes from corners 0, 1 and 3; corner 2 only widens
// the box.
void SoftwareRenderer::DrawQuad(const Prepared& p, const Clip& clip) const {
    const DrawItem& item = *p.item;
    Vector2 c[4];
    for (int i = 0; i < 4; ++i) c[i] = {item.corners[i].x * _scaleX, item.corners[i].y * _scaleY};
    Vector2 origin = c[0], ex = c[3] - c[0], ey = c[1] - c[0];
    float det = Cross(ex, ey);
    // A quad without area has no inverse mapping, and det is a divisor below.
    if (std::abs(det) < 1e-6f) return;
    float width = ex.Length(), height = ey.Length();
    Premul tint = ToPremul(item.color);
    if (tint.a <= 0) return;
    float fill = item.mode == ImageMode::Filled ? item.fillAmount : 1;
    if (fill <= 0) return;

    float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    // The extra pixel on each side leaves room for the soft edge, which reaches half a pixel
    // beyond the outline.
    int x0 = std::max(clip.x0, static_cast<int>(std::floor(minX)) - 1);
    int x1 = std::min(clip.x1, static_cast<int>(std::ceil(maxX)) + 1);
    int y0 = std::max(clip.y0, static_cast<int>(std::floor(minY)) - 1);
    int y1 = std::min(clip.y1, static_cast<int>(std::ceil(maxY)) + 1);
    if (x0 >= x1 || y0 >= y1) return;

    const Sprite* sprite = p.sprite;
    bool sliced = sprite && item.mode == ImageMode::Sliced;
    float sw = sprite ? static_cast<float>(sprite->Width()) : 1, sh = sprite ? static_cast<float>(sprite->Height()) : 1;
    // Screen borders: the item's own, else the sprite's at one texel per list pixel.
    float b[4] = {item.sliceBorder[0] * _scaleX, item.sliceBorder[1] * _scaleY, item.sliceBorder[2] * _scaleX,
                  item.sliceBorder[3] * _scaleY};
    // Border order is left, bottom, right, top, so even entries scale with x and odd ones with y.
    if (sliced && b[0] <= 0 && b[1] <= 0 && b[2] <= 0 && b[3] <= 0 && sprite->HasBorder())
        for (int i = 0; i < 4; ++i) b[i] = sprite->border[i] * (i % 2 == 0 ? _scaleX : _scaleY);
    float texelsPerPixel = std::max(sw / std::max(width, 1e-3f), sh / std::max(height, 1e-3f));
    if (sliced && sprite->HasBorder()) {
        // Corners set the detail of a sliced sprite, since its middle may be stretched at will. A
        // 20-texel border shown in 5 pixels gives 4, so level 2 if the sprite has it.
        texelsPerPixel = 0;
        for (int i = 0; i < 4; ++i)
            if (b[i] > 0) texelsPerPixel = std::max(texelsPerPixel, sprite->border[i] / b[i]);
    }
    Texture texture;
    if (sprite) texture = TextureFor(*sprite, texelsPerPixel, _sampling == Sampling::Nearest);

    // u runs along ex (left to right of the sprite), v along ey (bottom to top).
    float duDx = ey.y / det, dvDx = -ex.y / det;
    for (int y = y0; y < y1; ++y) {
        Vector2 start = Vector2{x0 + 0.5f, y + 0.5f} - origin;
        // Solves start = u * ex + v * ey by cross products. Dividing by the signed det makes
        // either winding work.
        float u = Cross(start, ey) / det, v = Cross(ex, start) / det;
        uint8_t* dst = _image.At(x0, y);
        for (int x = x0; x < x1; ++x, u += duDx, v += dvDx, dst += 4) {
            // Distance to the nearer edge in pixels, plus a half: a centre on the edge is half
            // covered, one half a pixel inside fully. For an upright edge at x = 10.25, pixel 10
            // has its centre 0.25 inside and gets 0.75.
            float coverage = SoftwareClamp01(std::min(u, 1 - u) * width + 0.5f) * SoftwareClamp01(std::min(v, 1 - v) * height + 0.5f);
            if (coverage <= 0) continue;
            if (fill < 1) {
                if (item.fillMethod == FillMethod::Horizontal) {
                    coverage *= SoftwareClamp01((fill - u) * width + 0.5f);
                } else if (item.fillMethod == FillMethod::Vertical) {
                    coverage *= SoftwareClamp01((fill - v) * height + 0.5f);
                } else {
                    // Clockwise from twelve o'clock.
                    float dx = (u - 0.5f) * width, dy = (v - 0.5f) * height;
                    // The arguments are swapped on purpose: atan2(dx, dy) is 0 straight up and
                    // grows clockwise, so a point directly to the right gives a quarter turn.
                    float angle = std::atan2(dx, dy);
                    if (angle < 0) angle += 2 * SoftwarePi;
                    // r is the circumference at this pixel's distance from the centre, which turns
                    // a difference in turn fraction into an arc length in pixels.
                    float f = angle / (2 * SoftwarePi), r = std::sqrt(dx * dx + dy * dy) * 2 * SoftwarePi;
                    // Signed distance to the nearer edge of the wedge, negative outside. The 1 - f
                    // term measures to the twelve o'clock edge from its other side. With fill
                    // 0.25, f = 0.3 at radius 10 gives about -3.1, so nothing is drawn.
                    float inside = f <= fill ? std::min(f, fill - f) * r : -std::min(f - fill, 1 - f) * r;
                    coverage *= SoftwareClamp01(inside + 0.5f);
                }
                if (coverage <= 0) continue;
            }
            Premul s = tint;
            if (sprite) {
                float tx, ty;
                if (sliced) {
                    tx = SliceMap(u * width, width, b[0], b[2], sprite->border[0], sprite->border[2], sw);
                    // v counts upwards but image rows run down, hence the subtraction; borders 1
                    // and 3 are therefore bottom and top.
                    ty = sh - SliceMap(v * height, height, b[1], b[3], sprite->border[1], sprite->border[3], sh);
                } else {
                    tx = u * sw;
                    ty = (1 - v) * sh;
                }
                Premul t = texture.Sample(tx, ty);
                if (t.a <= 0) continue;
                // Texel and tint are both treated as premultiplied, so a plain product per channel
                // is premultiplied as well.
                s = {t.r * tint.r, t.g * tint.g, t.b * tint.b, t.a * tint.a};
            }
            Blend(dst, {s.r * coverage, s.g * coverage, s.b * coverage, s.a * coverage});
        }
    }
}

void SoftwareRenderer::DrawMesh(const Prepared& prepared, const Clip& clip) const {
    const DrawItem& item = *prepared.item;
    const auto& vs = item.vertices;
    // Rounds down to whole triangles, so 8 vertices without indices draw 2 triangles and the last
    // two vertices are ignored.
    size_t count = item.indices.empty() ? vs.size() / 3 * 3 : item.indices.size() / 3 * 3;
    auto index = [&](size_t i) -> size_t { return item.indices.empty() ? i : item.indices[i]; };
    Premul tint = ToPremul(item.color);
    const Sprite* sprite = prepared.sprite;

    for (size_t t = 0; t < count; t += 3) {
        size_t i0 = index(t), i1 = index(t + 1), i2 = index(t + 2);
        if (i0 >= vs.size() || i1 >= vs.size() || i2 >= vs.size()) continue;  // reported by Prepare
        const DrawVertex* v[3] = {&vs[i0], &vs[i1], &vs[i2]};
        TriangleSpans spans;
        if (!spans.Set({v[0]->position.x * _scaleX, v[0]->position.y * _scaleY}, {v[1]->position.x * _scaleX, v[1]->position.y * _scaleY},
                       {v[2]->position.x * _scaleX, v[2]->position.y * _scaleY}))
            continue;
        // The spans may exchange the last two corners; the vertices must follow, or the weights
        // would pick the wrong colours and uvs.
        if (spans.Swapped()) std::swap(v[1], v[2]);
        const float area = spans.Area();
        const int x0 = std::max(clip.x0, static_cast<int>(std::floor(std::min({v[0]->position.x, v[1]->position.x, v[2]->position.x}) * _scaleX)));
        const int x1 = std::min(clip.x1, static_cast<int>(std::ceil(std::max({v[0]->position.x, v[1]->position.x, v[2]->position.x}) * _scaleX)) + 1);
        // Rows are limited to the band's clip here; the x range above is only an outer limit that
        // Row narrows for each line.
        const int y0 = std::max(clip.y0, spans.Top()), y1 = std::min(clip.y1, spans.Bottom());
        if (x0 >= x1 || y0 >= y1) continue;

        Premul col[3];
        for (int k = 0; k < 3; ++k) {
            // Premultiplied before interpolation, so a fully transparent vertex adds no colour of
            // its own to the blend between corners.
            Premul c = ToPremul(v[k]->color);
            col[k] = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
        }
        Texture texture;
        if (sprite) {
            float uvArea = std::abs(Cross(v[1]->uv - v[0]->uv, v[2]->uv - v[0]->uv)) * sprite->Width() * sprite->Height();
            // The root turns an area ratio into a ratio along one side: 4 texels per pixel of area
            // means 2 per side, which selects the first smaller level.
            texture = TextureFor(*sprite, std::sqrt(uvArea / area), _sampling == Sampling::Nearest);
        }
        // Only the pixels each row's span covers are visited.
        for (int y = y0; y < y1; ++y) {
            int xs = 0, xe = 0;
            spans.Row(y, x0, x1, xs, xe);
            if (xs >= xe) continue;
            uint8_t* dst = _image.At(xs, y);
            for (int x = xs; x < xe; ++x, dst += 4) {
                float w[3];
                spans.Weights(x, y, w);
                float l0 = w[0] / area, l1 = w[1] / area, l2 = w[2] / area;
                Premul s{col[0].r * l0 + col[1].r * l1 + col[2].r * l2, col[0].g * l0 + col[1].g * l1 + col[2].g * l2,
                         col[0].b * l0 + col[1].b * l1 + col[2].b * l2, col[0].a * l0 + col[1].a * l1 + col[2].a * l2};
                if (sprite) {
                    Vector2 uv = v[0]->uv * l0 + v[1]->uv * l1 + v[2]->uv * l2;
                    Premul tex = texture.Sample(uv.x * sprite->Width(), (1 - uv.y) * sprite->Height());
                    s = {s.r * tex.r, s.g * tex.g, s.b * tex.b, s.a * tex.a};
                }
                Blend(dst, s);
            }
        }
    }
}

void SoftwareRenderer::DrawText(const Prepared& p, const Clip& clip) const {
    const DrawItem& item = *p.item;
    const TextLayout& layout = p.layout;
    if (layout.glyphs.empty()) return;
    Premul color = ToPremul(item.color);
    if (color.a <= 0) return;
    float left = std::min(item.corners[0].x, item.corners[2].x) * _scaleX;
    float right = std::max(item.corners[0].x, item.corners[2].x) * _scaleX;
    float top = std::min(item.corners[0].y, item.corners[2].y) * _scaleY;
    float bottom = std::max(item.corners[0].y, item.corners[2].y) * _scaleY;

    // The alignment value counts row by row, so 4 is column 1, row 1: centred both ways.
    int column = static_cast<int>(item.align) % 3;  // left, centre, right
    int row = static_cast<int>(item.align) / 3;     // upper, middle, lower
    // A middle-aligned block 40 high in a box from 100 to 200 starts at 130. Text larger than its
    // box overhangs it, as only the clip cuts it off.
    float blockTop = row == 0 ? top : row == 1 ? top + (bottom - top - layout.size.y) / 2 : bottom - layout.size.y;
    for (size_t li = 0; li < layout.lines.size(); ++li) {
        const auto& line = layout.lines[li];
        float lineX = column == 0 ? left : column == 1 ? left + (right - left - line.width) / 2 : right - line.width;
        // Whole pixels keep glyphs as crisp as they were rendered.
        int originX = static_cast<int>(std::lround(lineX));
        // Rounded from the block's top for each line, so errors do not add up: from 0, a line
        // height of 18.4 gives 0, 18, 37 and 55.
        int originY = static_cast<int>(std::lround(blockTop + li * layout.lineHeight));
        for (size_t gi = line.first; gi < line.end; ++gi) {
            const auto& placed = layout.glyphs[gi];
            const Glyph& g = *placed.glyph;
            int gx = originX + static_cast<int>(std::lround(placed.x)) + g.offsetX;
            int gy = originY + g.offsetY;
            int xa = std::max(gx, clip.x0), xb = std::min(gx + g.width, clip.x1);
            int ya = std::max(gy, clip.y0), yb = std::min(gy + g.height, clip.y1);
            // Checked before the coverage pointer is formed, because for a glyph left of the clip
            // xa - gx would lie beyond the glyph's row.
            if (xa >= xb) continue;
            for (int y = ya; y < yb; ++y) {
                const uint8_t* cov = &g.coverage[static_cast<size_t>(y - gy) * g.width + (xa - gx)];
                uint8_t* dst = _image.At(xa, y);
                for (int x = xa; x < xb; ++x, ++cov, dst += 4) {
                    if (*cov == 0) continue;
                    float k = *cov / 255.0f;
                    // Glyph coverage is one byte per pixel and scales the colour just as edge
                    // coverage does in DrawQuad.
                    Blend(dst, {color.r * k, color.g * k, color.b * k, color.a * k});
                }
            }
        }
    }
}

}  // namespace engine
