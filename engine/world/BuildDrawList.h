#pragma once

#include <functional>

namespace engine {

class DrawList;
class Engine;

// One frame of the loaded scenes for a window of `widthPx` x `heightPx`: the main camera and the
// root canvases take the window size, layouts update, then the world renderers are drawn and the
// overlay canvases on top of them. `list` is cleared first. An engine with a frame builder
// builds its frame with that instead.
void BuildDrawList(Engine& engine, DrawList& list, int widthPx, int heightPx);

// Builds `list` (at its width and height) in the render phase of every frame, then hands it to
// `present`. `list` must outlive the handler; remove it with Engine::RemovePhaseHandler(id).
int AddDrawListPhase(Engine& engine, DrawList& list, std::function<void(DrawList&)> present = {});

}  // namespace engine
