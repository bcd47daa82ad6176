/*
 * Turns a mode name into a mode, and a mode into a renderer the caller owns.
 */
#include "engine/render/RendererFactory.h"

#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SoftwareRenderer.h"

namespace engine {

// Matches exactly, case included; other names, the empty one too, give nullopt.
std::optional<RenderMode> RendererFactory::ParseMode(std::string_view name) {
    if (name == "window") return RenderMode::Window;
    if (name == "software") return RenderMode::Software;
    if (name == "null") return RenderMode::Null;
    return std::nullopt;
}

std::unique_ptr<IRenderer> RendererFactory::Create(RenderMode mode, const SpriteLibrary& sprites, const TextService& text,
                                                   Window* window, std::string& error) {
    switch (mode) {
        case RenderMode::Null: return std::make_unique<NullRenderer>();
        case RenderMode::Software: return std::make_unique<SoftwareRenderer>(sprites, text);
        case RenderMode::Window:
            // Checked here because the window is dereferenced below; the other modes ignore it.
            if (!window) {
                error = "RendererCreateFailed: window mode needs an open window";
                return nullptr;
            }
            return SdlRenderer::Create(*window, sprites, text, error);
    }
    // Reached only by a value outside the enum, and then `error` stays as it was.
    return nullptr;
}

}  // namespace engine
