#pragma once

namespace parlor {

// Where in a frame a render pass runs: the world draws first, the UI on top of it.
enum class RenderPassEvent {
    BeforeRenderingOpaques,  // before the world
    AfterRenderingOpaques,   // after the world, before the UI
    AfterRendering,          // after everything
};

}  // namespace parlor
