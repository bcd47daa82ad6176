/*
 * Turns the material's properties into a frost sprite and queues one quad that stretches it over
 * the frame. The expensive picture is kept in the sprite library under a fixed key and redrawn
 * only when one of its inputs changes, while the pulse is applied to the quad's colour each frame.
 */
#include "Rendering/FullScreenFreezePass.h"

#include <cmath>

#include "Rendering/FrostPicture.h"
#include "Rendering/FullScreenFreezeFeature.h"
#include "Rendering/RenderFrame.h"
#include "Rendering/ShaderMaterial.h"
#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteLibrary.h"

namespace parlor {

void FullScreenFreezePass::RecordRenderGraph(RenderFrame& frame) {
    const FullScreenFreezeFeature::PropertyIds& ids = FullScreenFreezeFeature::Ids();
    // The switch is a float property; a material that never set it counts as enabled.
    if (_material.GetFloat(ids.enabled, 1) < 0.5f) return;
    const int width = frame.list.width;
    const int height = frame.list.height;
    if (width <= 0 || height <= 0) return;
    // The library is part of the cache key because the pipeline can switch to another one, and
    // Find catches a library that no longer holds the sprite.
    if (_revision != _material.Revision() || _width != width || _height != height || _publishedTo != &frame.sprites ||
        !frame.sprites.Find(SpriteKey)) {
        FrostPicture::Look look;
        // Each property falls back to the Look default already in the field.
        look.maskNoise = _material.GetFloat(ids.maskNoise, look.maskNoise);
        look.maskSize = _material.GetFloat(ids.maskSize, look.maskSize);
        look.maskContrast = _material.GetFloat(ids.maskContrast, look.maskContrast);
        look.alpha = _material.GetFloat(ids.alpha, look.alpha);
        look.color = _material.GetColor(ids.color, look.color);
        look.wave = _material.GetFloat(ids.wave, look.wave);
        frame.sprites.Add(SpriteKey, FrostPicture::Draw(look, width, height));
        _revision = _material.Revision();
        _width = width;
        _height = height;
        _publishedTo = &frame.sprites;
        ++_pictureCount;
    }
    // The frost breathes by its opacity alone, so the picture stays as it is.
    float opacity = 1;
    const float pulseSpeed = _material.GetFloat(ids.pulseSpeed, 0);
    if (pulseSpeed > 0) {
        // A speed of 1 is one full cycle per unit of unscaled time. Opacity swings between 0.70
        // and 1.00; a speed of 0 or less leaves it at 1.
        const double phase = frame.engine.GetTime().UnscaledTime() * pulseSpeed * 6.283185307179586;
        opacity = 0.85f + 0.15f * static_cast<float>(std::sin(phase));
    }
    engine::DrawItem item;
    item.kind = engine::DrawKind::Quad;
    item.sprite = SpriteKey;
    item.color = {1, 1, 1, opacity};
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    item.corners[0] = {0, h};
    item.corners[1] = {0, 0};
    item.corners[2] = {w, 0};
    item.corners[3] = {w, h};
    frame.list.Add(std::move(item));
}

}  // namespace parlor
