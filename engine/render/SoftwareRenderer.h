#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/IRenderer.h"
#include "engine/text/TextLayout.h"

namespace engine {

class SpriteLibrary;
class TextService;
struct DrawItem;
struct Sprite;

// Draws a DrawList into an RGBA image in memory: the headless screenshot path and the picture
// the reference the window's renderer is compared with. Horizontal bands of the image are drawn
// on several threads, kept for the renderer's life; each pixel still sees the items in list
// order, so the result is the same.
class SoftwareRenderer final : public IRenderer {
public:
    enum class Sampling { Bilinear, Nearest };

    SoftwareRenderer(const SpriteLibrary& sprites, const TextService& text);
    ~SoftwareRenderer() override;
    SoftwareRenderer(const SoftwareRenderer&) = delete;
    SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;

    void Render(const DrawList& list) override;
    int OutputWidth() const override { return _image.Width(); }
    int OutputHeight() const override { return _image.Height(); }
    int FrameCount() const override { return _frames; }

    // 0 x 0 (the default) draws at the list's own size; any other size scales the list to fit it.
    void SetOutputSize(int width, int height);
    void SetSampling(Sampling sampling) { _sampling = sampling; }
    // 0 (the default): one per core, at most 8.
    void SetThreadCount(int threads) { _threads = threads < 0 ? 0 : threads; }

    const Bitmap& GetBitmap() const { return _image; }
    // Straight-alpha pixel of the last frame; throws std::out_of_range outside the image.
    Rgba8 Pixel(int x, int y) const;
    bool SavePng(const std::string& path, std::string* reason = nullptr) const { return _image.SavePng(path, reason); }

private:
    struct Clip {
        int x0, y0, x1, y1;  // pixel rows and columns [x0, x1) x [y0, y1)
    };
    // What the bands read: sprites and text layouts are looked up once, on the calling thread.
    struct Prepared {
        const DrawItem* item = nullptr;
        const Sprite* sprite = nullptr;  // null draws plain colour
        TextLayout layout;               // text items only
    };
    void Prepare(const DrawList& list);
    void RenderBand(int y0, int y1) const;
    Clip ClipOf(const DrawItem& item, const Clip& top) const;
    void DrawQuad(const Prepared& p, const Clip& clip) const;
    void DrawMesh(const Prepared& p, const Clip& clip) const;
    void DrawText(const Prepared& p, const Clip& clip) const;

    const SpriteLibrary& _sprites;
    const TextService& _text;
    mutable Bitmap _image;  // bands write disjoint rows
    int _fixedWidth = 0, _fixedHeight = 0;
    float _scaleX = 1, _scaleY = 1;
    Sampling _sampling = Sampling::Bilinear;
    std::vector<Prepared> _prepared;
    int _threads = 0;
    class Workers;
    std::unique_ptr<Workers> _workers;
    int _frames = 0;
    bool _reportedBadMesh = false;
};

}  // namespace engine
