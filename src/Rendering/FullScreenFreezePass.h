#pragma once

#include <cstdint>
#include <string>

#include "Rendering/IRenderPass.h"

namespace parlor {

class ShaderMaterial;

// Lays the frozen look over the whole screen after the world, under the UI: one stretched
// picture, computed again only when the material or the frame size changed. Draws nothing
// while the material's "_enabled" is off.
class FullScreenFreezePass final : public IRenderPass {
public:
    static constexpr const char* SpriteKey = "fx/freeze_frost";

    explicit FullScreenFreezePass(const ShaderMaterial& material) : _material(material) {}

    RenderPassEvent Event() const override { return RenderPassEvent::AfterRenderingOpaques; }
    void RecordRenderGraph(RenderFrame& frame) override;
    // How often the picture was computed, for tests of its cache.
    int PictureCount() const { return _pictureCount; }

private:
    const ShaderMaterial& _material;
    uint64_t _revision = 0;
    int _width = 0;
    int _height = 0;
    const void* _publishedTo = nullptr;
    int _pictureCount = 0;
};

}  // namespace parlor
