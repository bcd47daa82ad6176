#pragma once

#include <memory>

#include "Rendering/FullScreenFreezePass.h"
#include "Rendering/IRenderFeature.h"
#include "Rendering/ShaderMaterial.h"

namespace parlor {

// The full-screen freeze: while active, its pass lays the frozen look drawn from the pass
// material's properties over the world. Inactive, it adds no pass and costs nothing.
class FullScreenFreezeFeature final : public IRenderFeature {
public:
    static constexpr const char* EnabledProperty = "_enabled";
    static constexpr const char* PulseSpeedProperty = "_Pulse_Speed";
    static constexpr const char* MaskNoiseProperty = "_Mask_Noise";
    static constexpr const char* MaskSizeProperty = "_Mask_Size";
    static constexpr const char* MaskContrastProperty = "_Mask_Contrast";
    static constexpr const char* AlphaProperty = "_Alpha";
    static constexpr const char* ColorProperty = "_Color";
    static constexpr const char* WaveProperty = "_Wave";

    // The eight properties' ids, looked up once.
    struct PropertyIds {
        int enabled = ShaderMaterial::PropertyToId(EnabledProperty);
        int pulseSpeed = ShaderMaterial::PropertyToId(PulseSpeedProperty);
        int maskNoise = ShaderMaterial::PropertyToId(MaskNoiseProperty);
        int maskSize = ShaderMaterial::PropertyToId(MaskSizeProperty);
        int maskContrast = ShaderMaterial::PropertyToId(MaskContrastProperty);
        int alpha = ShaderMaterial::PropertyToId(AlphaProperty);
        int color = ShaderMaterial::PropertyToId(ColorProperty);
        int wave = ShaderMaterial::PropertyToId(WaveProperty);
    };
    static const PropertyIds& Ids() {
        static const PropertyIds ids;
        return ids;
    }

    void SetActive(bool active) { _active = active; }
    bool IsActive() const { return _active; }
    ShaderMaterial& PassMaterial() { return _material; }
    // Null before Create and after Dispose.
    FullScreenFreezePass* Pass() const { return _pass.get(); }

    void Create() override { _pass = std::make_unique<FullScreenFreezePass>(_material); }
    void AddRenderPasses(std::vector<IRenderPass*>& queue) override {
        if (_active && _pass) queue.push_back(_pass.get());
    }
    void Dispose(bool /*disposing*/) override { _pass.reset(); }

private:
    ShaderMaterial _material;
    std::unique_ptr<FullScreenFreezePass> _pass;
    bool _active = false;
};

}  // namespace parlor
