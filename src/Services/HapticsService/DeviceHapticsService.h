#pragma once

#include <map>
#include <memory>

#include "Framework/Vantor/Services/VTService.h"
#include "Services/HapticsService/HapticInfoScriptable.h"
#include "Services/HapticsService/IHapticsService.h"
#include "engine/core/Signal.h"
#include "engine/haptics/HapticPreset.h"

namespace engine {
class DeviceHaptics;
}

namespace parlor {

class IPlayerSettingsService;

// Plays cues through the device haptics library, as the haptics asset maps them; a cue without
// an entry plays the default preset. Follows the player's vibration switch from activation on.
class DeviceHapticsService final : public VTService<IHapticsService> {
public:
    // Scene data: the library, the asset (may be null) and the default preset.
    // std::invalid_argument for a null library.
    DeviceHapticsService(std::shared_ptr<engine::DeviceHaptics> haptics, std::shared_ptr<HapticInfoScriptable> effects,
                         engine::HapticPreset defaultPreset = HapticInfoScriptable::GameDefaultPreset);
    ~DeviceHapticsService() override;

    // Resolves the player settings, initialises the library and gives it the default preset as
    // its fallback.
    void Init(ContextBase& context) override;
    // Applies the vibration switch, then follows its changes.
    void Activate() override;

    // std::logic_error without an asset.
    void PlayHaptic(HapticEffect effect) override;
    bool TryGetAssetOutput(HapticEffect effect, HapticOutput& output) override;
    void SetRuntimeOverride(HapticEffect, const HapticOutput&) override {}
    void ClearRuntimeOverride(HapticEffect) override {}
    void ClearAllRuntimeOverrides() override {}
    const std::map<HapticEffect, HapticOutput>& RuntimeOverrides() const override { return _runtimeOverrides; }

private:
    void PlayOutput(const HapticOutput& output);
    void OnMuteVibrationsChanged(bool isMuted);

    std::shared_ptr<engine::DeviceHaptics> _haptics;
    std::shared_ptr<HapticInfoScriptable> _effects;
    engine::HapticPreset _default;
    IPlayerSettingsService* _settingsService = nullptr;
    std::map<HapticEffect, HapticOutput> _runtimeOverrides;
    engine::Connection _muteChanged;
};

}  // namespace parlor
