/*
 * Assembles a frame's draw list in a fixed order, directly or from a render phase handler. Layout
 * and the camera's screen size are settled first, because the two Build calls after them read
 * both.
 */
#include "engine/world/BuildDrawList.h"

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiRenderSystem.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldRenderSystem.h"

namespace engine {

void BuildDrawList(Engine& engine, DrawList& list, int widthPx, int heightPx) {
    // A frame builder takes over the whole job, including clearing the list and setting its size.
    if (const Engine::FrameBuilder& builder = engine.GetFrameBuilder()) {
        builder(engine, list, widthPx, heightPx);
        return;
    }
    list.Clear();
    list.width = widthPx;
    list.height = heightPx;
    Vector2 screen{static_cast<float>(widthPx), static_cast<float>(heightPx)};
    UiRenderSystem::UpdateCanvases(engine, screen);
    if (Camera* camera = Camera::Main(engine)) {
        camera->SetScreenSize(screen);
        list.clearColor = camera->BackgroundColor();
    }
    WorldRenderSystem::Build(engine, list);
    UiRenderSystem::Build(engine, list);
}

int AddDrawListPhase(Engine& engine, DrawList& list, std::function<void(DrawList&)> present) {
    // The list's width and height are read again every frame, so changing them resizes the next
    // one.
    return engine.AddPhaseHandler(FramePhase::Render, [&engine, &list, present = std::move(present)](float) {
        BuildDrawList(engine, list, list.width, list.height);
        if (present) present(list);
    });
}

}  // namespace engine
