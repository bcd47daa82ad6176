#pragma once

#include <vector>

namespace engine {
class DrawList;
class Engine;
class SpriteLibrary;
class TextService;
}  // namespace engine

namespace parlor {

class IRenderFeature;

// Builds a frame's draw list like engine::BuildDrawList, and records the passes of its render
// features at their events in between. Features are not owned and must outlive the pipeline or
// be removed first.
class RenderPipeline {
public:
    RenderPipeline(engine::SpriteLibrary& sprites, const engine::TextService& text) : _sprites(&sprites), _text(&text) {}

    // What the passes draw with from the next frame on (a screenshot draws with a library of
    // its own).
    void SetSources(engine::SpriteLibrary& sprites, const engine::TextService& text) {
        _sprites = &sprites;
        _text = &text;
    }

    // Calls the feature's Create.
    void AddFeature(IRenderFeature& feature);
    // Calls the feature's Dispose(true).
    void RemoveFeature(IRenderFeature& feature);

    // Without a camera no world is drawn and no pass runs.
    void BuildFrame(engine::Engine& engine, engine::DrawList& list, int widthPx, int heightPx);

private:
    engine::SpriteLibrary* _sprites;
    const engine::TextService* _text;
    std::vector<IRenderFeature*> _features;
};

}  // namespace parlor
