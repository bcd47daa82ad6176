#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/IRenderer.h"

namespace engine {

class SpriteLibrary;
class TextService;
class Window;

enum class RenderMode { Window, Software, Null };

// Builds the renderer the executable asked for.
class RendererFactory {
public:
    // "window", "software" or "null".
    static std::optional<RenderMode> ParseMode(std::string_view name);
    // Window mode needs `window`; null with `error` set when the renderer cannot be made.
    static std::unique_ptr<IRenderer> Create(RenderMode mode, const SpriteLibrary& sprites, const TextService& text,
                                             Window* window, std::string& error);
};

}  // namespace engine
