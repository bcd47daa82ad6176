#pragma once

#include <memory>
#include <string>

#include "engine/render/IRenderer.h"
#include "engine/render/SoftwareRenderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Window;

// Presents frames in the window. Each list is drawn by the software renderer at the window's
// pixel size (letterboxed to the list's aspect) and shown through one streaming texture, so the
// window shows exactly what a screenshot shows. The list's coordinate space is set as the
// renderer's logical size, so mouse positions arrive in list pixels. Destroy it before its window.
class SdlRenderer final : public IRenderer {
public:
    // Null with `error` set when SDL cannot make a renderer for the window.
    static std::unique_ptr<SdlRenderer> Create(Window& window, const SpriteLibrary& sprites, const TextService& text,
                                               std::string& error);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Render(const DrawList& list) override;
    int OutputWidth() const override { return _software.OutputWidth(); }
    int OutputHeight() const override { return _software.OutputHeight(); }
    int FrameCount() const override { return _software.FrameCount(); }
    const SoftwareRenderer& Software() const { return _software; }
    // Reads back what the window shows now (the last frame) and writes it as a PNG.
    bool SaveWindowPng(const std::string& path, std::string& error);

private:
    void Present();
    SdlRenderer(SDL_Renderer* renderer, const SpriteLibrary& sprites, const TextService& text);

    SDL_Renderer* _renderer;
    SDL_Texture* _texture = nullptr;
    int _textureWidth = 0, _textureHeight = 0;
    SoftwareRenderer _software;
};

}  // namespace engine
