/*
 * Turns a cue into a call on the device haptics library by looking up its output and playing it as
 * a clip or a preset. Init must run before Activate, which reads the settings pointer that Init
 * stores, and before the first cue, since it initialises the library.
 */
#include "Services/HapticsService/DeviceHapticsService.h"

#include <stdexcept>
#include <utility>

#include "Contexts/ContextBase.h"
#include "Services/PlayerSettings/IPlayerSettingsService.h"
#include "engine/haptics/DeviceHaptics.h"

namespace parlor {

DeviceHapticsService::DeviceHapticsService(std::shared_ptr<engine::DeviceHaptics> haptics,
                                           std::shared_ptr<HapticInfoScriptable> effects, engine::HapticPreset defaultPreset)
    : _haptics(std::move(haptics)), _effects(std::move(effects)), _default(defaultPreset) {
    // Tests the member, because the parameter is empty after the move.
    if (!_haptics) throw std::invalid_argument("DeviceHapticsService: null haptics library");
    _receivesUpdates = false;
}

DeviceHapticsService::~DeviceHapticsService() = default;

void DeviceHapticsService::Init(ContextBase& context) {
    _settingsService = &context.GetService<IPlayerSettingsService>();
    _haptics->Initialize();
    _haptics->SetFallbackPreset(_default);
}

void DeviceHapticsService::Activate() {
    // Applies the current value first, since the connection below reports later changes.
    OnMuteVibrationsChanged(_settingsService->MuteVibrations());
    _muteChanged =
        _settingsService->OnMuteVibrationsChanged().Connect([this](bool isMuted) { OnMuteVibrationsChanged(isMuted); });
}

// The setting says muted while the library wants active, hence the negation.
void DeviceHapticsService::OnMuteVibrationsChanged(bool isMuted) { _haptics->SetHapticsActive(!isMuted); }

bool DeviceHapticsService::TryGetAssetOutput(HapticEffect effect, HapticOutput& output) {
    if (!_effects) {
        // Clears the caller's output, so no earlier value survives a failed lookup.
        output = HapticOutput{};
        return false;
    }
    return _effects->TryGetOutput(effect, _haptics->Platform(), output);
}

void DeviceHapticsService::PlayHaptic(HapticEffect effect) {
    if (!_effects) throw std::logic_error("DeviceHapticsService.PlayHaptic: no haptics asset is assigned");
    HapticOutput output;
    if (auto overridden = _runtimeOverrides.find(effect); overridden != _runtimeOverrides.end()) {
        PlayOutput(overridden->second);
    } else if (_effects->TryGetOutput(effect, _haptics->Platform(), output)) {
        PlayOutput(output);
    } else {
        // Reached when the cue has no entry; an entry of kind None goes to PlayOutput instead and
        // plays nothing.
        _haptics->Stop();
        _haptics->PlayPreset(_default);
    }
}

void DeviceHapticsService::PlayOutput(const HapticOutput& output) {
    if (output.Source == HapticOutput::Kind::None) return;  // leaves a running haptic alone
    _haptics->Stop();
    if (output.Source == HapticOutput::Kind::Clip) {
        // A clip entry without a clip still stops the running haptic, then stays silent.
        if (output.Clip) _haptics->PlayClip(*output.Clip);
    } else {
        _haptics->PlayPreset(output.Preset);
    }
}

}  // namespace parlor
