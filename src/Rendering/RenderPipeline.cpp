/*
 * Builds the draw list in a fixed order: canvases and camera are prepared, features offer their
 * passes, then world and UI are built with the passes recorded around them. Later items are added
 * after earlier ones, so this order decides what covers what.
 */
#include "Rendering/RenderPipeline.h"

#include <algorithm>

#include "Rendering/IRenderFeature.h"
#include "Rendering/IRenderPass.h"
#include "Rendering/RenderFrame.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiRenderSystem.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldRenderSystem.h"

namespace parlor {

void RenderPipeline::AddFeature(IRenderFeature& feature) {
    // Adding a feature twice is ignored, so Create runs once per registration and its passes
    // aren't queued twice.
    if (std::find(_features.begin(), _features.end(), &feature) != _features.end()) return;
    feature.Create();
    _features.push_back(&feature);
}

void RenderPipeline::RemoveFeature(IRenderFeature& feature) {
    auto it = std::find(_features.begin(), _features.end(), &feature);
    if (it == _features.end()) return;
    // The feature leaves the list before it is disposed; removing one that isn't registered does
    // nothing.
    _features.erase(it);
    feature.Dispose(true);
}

void RenderPipeline::BuildFrame(engine::Engine& engine, engine::DrawList& list, int widthPx, int heightPx) {
    // The steps of engine::BuildDrawList, opened up at the points where passes may run.
    list.Clear();
    // The size must be set before recording, since passes such as the freeze read it from the
    // list.
    list.width = widthPx;
    list.height = heightPx;
    engine::Vector2 screen{static_cast<float>(widthPx), static_cast<float>(heightPx)};
    engine::UiRenderSystem::UpdateCanvases(engine, screen);
    engine::Camera* camera = engine::Camera::Main(engine);
    if (camera) {
        camera->SetScreenSize(screen);
        list.clearColor = camera->BackgroundColor();
    }
    std::vector<IRenderPass*> passes;
    // Passes are gathered anew each frame, so a feature that offers none drops out at once. Within
    // one event they run in the order their features were added.
    for (IRenderFeature* feature : _features) feature->AddRenderPasses(passes);
    auto record = [&](RenderPassEvent event) {
        // Only the passes depend on this check; the UI is still built without a camera.
        if (!camera) return;
        RenderFrame frame{engine, *camera, list, *_sprites, *_text};
        for (IRenderPass* pass : passes)
            if (pass->Event() == event) pass->RecordRenderGraph(frame);
    };
    record(RenderPassEvent::BeforeRenderingOpaques);
    engine::WorldRenderSystem::Build(engine, list);
    record(RenderPassEvent::AfterRenderingOpaques);
    engine::UiRenderSystem::Build(engine, list);
    record(RenderPassEvent::AfterRendering);
}

}  // namespace parlor
