#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Which of SDL's renderers the window draws with: its GL one ("gpu"), its 2D software one
// drawing straight into the window's framebuffer ("software"), or whichever suits the machine.
enum class RendererChoice : uint8_t { Auto, Gpu, Software };

// "auto", "gpu" or "software"; nothing for any other text.
std::optional<RendererChoice> ParseRendererChoice(std::string_view text);
std::string_view RendererChoiceName(RendererChoice choice);

// Auto made concrete for this machine. On Linux without a GPU render node the process can open,
// GL would be a software driver: a general 3D rasteriser with a shader compiler, which for this
// game's 2D frames costs more CPU than SDL's 2D software renderer and three times its memory. So
// such machines draw with the software renderer; everything else with GL.
RendererChoice ResolveRendererChoice(RendererChoice choice);

// Whether a GPU render node (/dev/dri/renderD*) can be opened for reading and writing. Always
// true off Linux, where this is not how GPUs are found.
bool HasGpuRenderNode();

}  // namespace engine
