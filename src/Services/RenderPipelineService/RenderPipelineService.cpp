/*
 * Init hands the engine a callback that sends each frame to BuildFrame, which picks the sprite and
 * text sources, creates the pipeline on the first frame and lets it draw. The callback holds this
 * object, so it is taken out again on destruction.
 */
#include "Services/RenderPipelineService/RenderPipelineService.h"

#include "Rendering/RenderPipeline.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/TextService.h"
#include "engine/ui/ITextMeasurer.h"

namespace parlor {

RenderPipelineService::RenderPipelineService() = default;

RenderPipelineService::~RenderPipelineService() {
    // Still set just when OnDestroy has not run after Init; the callback must not outlive the
    // object it captured.
    if (_engine) _engine->SetFrameBuilder({});
    if (_pipeline) _pipeline->RemoveFeature(*_freeze);
}

void RenderPipelineService::Init(ContextBase& /*context*/) {
    _engine = &GetGameObject().GetEngine();
    _engine->SetFrameBuilder([this](engine::Engine& engine, engine::DrawList& list, int width, int height) {
        BuildFrame(engine, list, width, height);
    });
}

void RenderPipelineService::OnDestroy() {
    if (_engine) _engine->SetFrameBuilder({});
    _engine = nullptr;
}

void RenderPipelineService::BuildFrame(engine::Engine& engine, engine::DrawList& list, int widthPx, int heightPx) {
    engine::SpriteLibrary* sprites = engine::SpriteLibrary::CurrentForLoading();
    if (!sprites) {
        if (!_ownSprites) _ownSprites = std::make_unique<engine::SpriteLibrary>();
        sprites = _ownSprites.get();
    }
    // The current measurer may be another implementation; the cast then gives null and one own
    // text service is made and reused.
    const auto* text = dynamic_cast<const engine::TextService*>(&engine::ITextMeasurer::Current());
    if (!text) {
        if (!_ownText) _ownText = std::make_unique<engine::TextService>();
        text = _ownText.get();
    }
    if (!_pipeline) {
        _pipeline = std::make_unique<RenderPipeline>(*sprites, *text);
        _pipeline->AddFeature(*_freeze);
    } else {
        // The current sources can differ from the last frame's, so the existing pipeline is
        // pointed at them again.
        _pipeline->SetSources(*sprites, *text);
    }
    _pipeline->BuildFrame(engine, list, widthPx, heightPx);
}

}  // namespace parlor
