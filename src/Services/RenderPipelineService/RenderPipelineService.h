#pragma once

#include <memory>

#include "Framework/Vantor/Services/VTService.h"
#include "Rendering/FullScreenFreezeFeature.h"

namespace engine {
class DrawList;
class Engine;
class SpriteLibrary;
class TextService;
}  // namespace engine

namespace parlor {

class RenderPipeline;

// Builds every frame of the engine through a render pipeline, so that its features (the
// full-screen freeze) draw between the world and the UI in the window and in screenshots alike.
// The passes draw with the sprites the frame's renderer draws with (the current library).
class RenderPipelineService : public VTService<> {
public:
    RenderPipelineService();
    ~RenderPipelineService() override;

    void Init(ContextBase& context) override;
    void Activate() override {}

    // Shared with the scene component that drives it.
    const std::shared_ptr<FullScreenFreezeFeature>& FreezeFeature() const { return _freeze; }
    RenderPipeline* Pipeline() const { return _pipeline.get(); }

protected:
    void OnDestroy() override;

private:
    void BuildFrame(engine::Engine& engine, engine::DrawList& list, int widthPx, int heightPx);

    std::shared_ptr<FullScreenFreezeFeature> _freeze = std::make_shared<FullScreenFreezeFeature>();
    // For a run without a host: passes still have something to draw into.
    std::unique_ptr<engine::SpriteLibrary> _ownSprites;
    std::unique_ptr<engine::TextService> _ownText;
    std::unique_ptr<RenderPipeline> _pipeline;
    engine::Engine* _engine = nullptr;
};

}  // namespace parlor
