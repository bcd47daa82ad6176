#include "engine/render/SdlRenderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Console.h"
#include "engine/platform/Window.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"

namespace engine {

std::unique_ptr<SdlRenderer> SdlRenderer::Create(Window& window, const SpriteLibrary& sprites, const TextService& text,
                                                 std::string& error) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window.Handle(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window.Handle(), -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        error = std::string("RendererCreateFailed: ") + SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, sprites, text));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const SpriteLibrary& sprites, const TextService& text)
    : _renderer(renderer), _software(sprites, text) {}

SdlRenderer::~SdlRenderer() {
    if (_texture) SDL_DestroyTexture(_texture);
    SDL_DestroyRenderer(_renderer);
}

void SdlRenderer::Render(const DrawList& list) {
    int listW = std::max(1, list.width), listH = std::max(1, list.height);
    int pixelW = 0, pixelH = 0;
    SDL_GetRendererOutputSize(_renderer, &pixelW, &pixelH);
    pixelW = std::max(1, pixelW), pixelH = std::max(1, pixelH);
    // The largest picture of the list's aspect that fits the window.
    float scale = std::min(static_cast<float>(pixelW) / listW, static_cast<float>(pixelH) / listH);
    int w = std::max(1, static_cast<int>(std::lround(listW * scale)));
    int h = std::max(1, static_cast<int>(std::lround(listH * scale)));
    _software.SetOutputSize(w, h);
    _software.Render(list);

    if (!_texture || _textureWidth != w || _textureHeight != h) {
        if (_texture) SDL_DestroyTexture(_texture);
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        _texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
        _textureWidth = w, _textureHeight = h;
        if (!_texture) {
            Console::LogError(std::string("RendererTextureFailed: ") + SDL_GetError());
            return;
        }
        SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_NONE);
    }
    SDL_UpdateTexture(_texture, nullptr, _software.GetBitmap().Data().data(), w * 4);
    SDL_RenderSetLogicalSize(_renderer, listW, listH);
    Present();
    SDL_RenderPresent(_renderer);
}

void SdlRenderer::Present() {
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    if (_texture) SDL_RenderCopy(_renderer, _texture, nullptr, nullptr);
}

bool SdlRenderer::SaveWindowPng(const std::string& path, std::string& error) {
    if (!_texture) {
        error = "no frame has been shown yet";
        return false;
    }
    // The back buffer is undefined after a present, so draw the last frame again and read it.
    Present();
    int pixelW = 0, pixelH = 0;
    SDL_GetRendererOutputSize(_renderer, &pixelW, &pixelH);
    int logicalW = 0, logicalH = 0;
    SDL_RenderGetLogicalSize(_renderer, &logicalW, &logicalH);
    SDL_RenderSetLogicalSize(_renderer, 0, 0);
    // Only the letterboxed picture, which is the texture at its own size, centred.
    SDL_Rect area{(pixelW - _textureWidth) / 2, (pixelH - _textureHeight) / 2, _textureWidth, _textureHeight};
    Bitmap bitmap(area.w, area.h);
    int read = SDL_RenderReadPixels(_renderer, &area, SDL_PIXELFORMAT_RGBA32, bitmap.Data().data(), area.w * 4);
    SDL_RenderSetLogicalSize(_renderer, logicalW, logicalH);
    Present();
    SDL_RenderPresent(_renderer);
    if (read != 0) {
        error = std::string("WindowReadFailed: ") + SDL_GetError();
        return false;
    }
    if (!bitmap.SavePng(path)) {
        error = "cannot write the screenshot \"" + path + "\"";
        return false;
    }
    return true;
}

}  // namespace engine
