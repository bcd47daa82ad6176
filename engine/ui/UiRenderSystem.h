#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class DrawList;
class Engine;
class Graphic;

// Draws the overlay canvases of all loaded scenes. Canvases sort by sorting order (root canvases
// and nested canvases that override sorting each on their own order; ties keep hierarchy order),
// graphics inside a canvas by hierarchy order. The event system walks the same order to raycast.
class UiRenderSystem {
public:
    // What a graphic inherits from its ancestors' canvas groups and masks.
    struct GraphicState {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
        bool clipped = false;
        Rect clip;  // window pixels, when clipped
    };

    class Visitor {
    public:
        virtual ~Visitor() = default;
        virtual void OnGraphic(Graphic& graphic, const GraphicState& state) = 0;
        virtual void OnPushClip(const Rect& /*clip*/) {}
        virtual void OnPopClip() {}
    };

    // Gives root canvases the window size, runs layout groups and fitters, then fires the
    // size-changed signals of rectangles whose size changed since the last update.
    static void UpdateCanvases(Engine& engine, Vector2 screenPixels);
    // Every enabled graphic of every active canvas, back to front.
    static void Walk(Engine& engine, Visitor& visitor);
    // Appends the canvases' draw items (with clip pushes and pops) to `list`.
    static void Build(Engine& engine, DrawList& list);
};

}  // namespace engine
