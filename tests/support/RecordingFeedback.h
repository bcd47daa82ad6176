#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Framework/Vantor/Services/VTService.h"
#include "Services/AudioService/IGlobalAudio.h"
#include "Services/HapticsService/IHapticsService.h"

namespace parlor::test {

// Counts the interface sounds instead of playing them.
class RecordingGlobalAudio final : public VTService<IGlobalAudio> {
public:
    void Init(ContextBase&) override {}
    void Activate() override {}
    void PlayButtonClickSfx() override { ++clicks; }
    // No emitter is created, so the caller gets a null reference.
    engine::Ref<PooledEmitter> PlayGlowSfx() override { return nullptr; }
    void PlayCoinsCountUpSfx() override {}
    void PlayCoinDepositSfx() override { ++deposits; }
    void PlayClaimStarsSfx() override {}
    void PlayDoublingRewardsSfx() override {}
    engine::Ref<PooledEmitter> PlaySfx(std::shared_ptr<const engine::AudioClip>, bool) override { return nullptr; }
    void DuckBackgroundMusicVolume() override {}
    void RaiseBackgroundMusicVolume() override {}

    int clicks = 0;
    int deposits = 0;
};

// Keeps the cues asked for.
class RecordingHaptics final : public VTService<IHapticsService> {
public:
    void Init(ContextBase&) override {}
    void Activate() override {}
    // Repeated cues are kept, in the order asked for.
    void PlayHaptic(HapticEffect effect) override { played.push_back(effect); }
    // Reports that no effect has an output, and resets `output` first so the caller does not read
    // values left from before.
    bool TryGetAssetOutput(HapticEffect, HapticOutput& output) override {
        output = {};
        return false;
    }
    void SetRuntimeOverride(HapticEffect, const HapticOutput&) override {}
    void ClearRuntimeOverride(HapticEffect) override {}
    void ClearAllRuntimeOverrides() override {}
    const std::map<HapticEffect, HapticOutput>& RuntimeOverrides() const override { return _overrides; }

    std::vector<HapticEffect> played;

private:
    // Stays empty, since the override setters do nothing; it exists because RuntimeOverrides has
    // to return a reference to a map that outlives the call.
    std::map<HapticEffect, HapticOutput> _overrides;
};

}  // namespace parlor::test
