#pragma once

#include <vector>

namespace engine {

class DrawList;
class Engine;
class Renderer2D;

// Draws the world renderers of all loaded scenes through the main camera.
class WorldRenderSystem {
public:
    // Enabled renderers on active objects, sorted by sorting layer, order in layer, hierarchy.
    static std::vector<Renderer2D*> SortedRenderers(Engine& engine);
    // The same into `out` (cleared first), reusing its memory.
    static void SortedRenderers(Engine& engine, std::vector<Renderer2D*>& out);
    // Nothing is drawn without a camera.
    static void Build(Engine& engine, DrawList& list);
};

}  // namespace engine
