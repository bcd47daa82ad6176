#pragma once

#include <memory>
#include <string>

#include "engine/platform/RendererChoice.h"
#include "engine/render/IRenderer.h"

struct SDL_Renderer;

namespace engine {

class SpriteLibrary;
class TextService;
class Window;

// Draws frames in the window with SDL's own renderer: sprites as textures made once per sprite
// and level of detail, quads, slices, fills and meshes as geometry, clips as clip rectangles,
// text as one cached texture per laid-out run. The software renderer stays the reference for
// screenshots; this one matches it within a few levels per channel (edges are not antialiased).
// The list's coordinate space is the renderer's logical size (letterboxed to the list's aspect),
// so mouse positions arrive in list pixels. A list equal to the last one drawn is not drawn
// again; with the software renderer a changed list redraws only the boxes where it differs from
// the last one (FrameDamage). Fill is what a frame costs, so it draws no more than the picture needs: an opaque
// rectangle over the whole picture hides what is under it (a plain one becomes the clear), a
// sprite's one-coloured part is drawn as a plain quad, and opaque colours are not blended.
// Destroy it before its window.
class SdlRenderer final : public IRenderer {
public:
    // Null with `error` set when SDL cannot make a renderer for the window. The GL renderer when
    // `choice` resolves to it and SDL can make one, else SDL's software renderer drawing into the
    // window's framebuffer (no GL library is loaded then).
    static std::unique_ptr<SdlRenderer> Create(Window& window, const SpriteLibrary& sprites, const TextService& text,
                                               std::string& error, RendererChoice choice = RendererChoice::Gpu);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Render(const DrawList& list) override;
    int OutputWidth() const override;
    int OutputHeight() const override;
    // Frames drawn and presented; a skipped unchanged frame does not count.
    int FrameCount() const override;
    // Whether the last Render drew and presented (false when its list was the same as before).
    bool LastRenderPresented() const;
    // The next Render draws even an unchanged list (the window was exposed or resized).
    void Invalidate();
    // The name SDL gives the renderer it made ("opengl", "software", ...).
    std::string BackendName() const;
    // Reads back what the window shows now (the last frame) and writes it as a PNG.
    bool SaveWindowPng(const std::string& path, std::string& error);

    // What the caches hold, for tests and benchmarks.
    size_t SpriteTextureCount() const;
    size_t TextTextureCount() const;
    int TextTexturesMade() const;
    // Draw calls the last frame drawn made: consecutive draws of one texture and blend are one.
    int LastFrameDrawCalls() const;
    // Output pixels the triangles of the last frame drawn cover (again where they overlap): the
    // fill the driver does besides the clear.
    double LastFrameArea() const;
    // The part of that area that reads a texture (the dear part).
    double LastFrameTexturedArea() const;
    // Output pixels the last frame drawn redrew: the whole picture, or with the software renderer
    // the boxes where its list differed from the one before.
    double LastFrameDamagedArea() const;
    // Whether frames redraw only what changed (the software renderer, whose target keeps its pixels).
    bool RedrawsOnlyDamage() const;
    // Whether the last frame drawn copied the picture under its pop-up's dimmer instead of drawing
    // it (the software renderer, when only the dimmer and what is over it changed).
    bool LastFrameReusedUnderDimmer() const;
    // How many of the last frame's first items were copied from a picture of them kept from an
    // earlier frame instead of drawn (the software renderer: what lies under a dimmer, or under
    // what moves on a still board); 0 when none were.
    size_t LastFrameCopiedItems() const;
    // Whether a copy of the picture under a dimmer is kept (dropped once no dimmer has shown for a while).
    bool HoldsUnderDimmer() const;

private:
    struct Impl;
    explicit SdlRenderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
