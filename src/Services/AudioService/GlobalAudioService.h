/*
 * Declares the service that maps each named interface sound to a clip and sends it through
 * PlaySfx. The scene supplies the clips with SetClips, and Init supplies the audio service that
 * lends the emitters. The glow is the one named sound that loops, so it returns its emitter; the
 * others go through PlayOneShot.
 */
#pragma once

#include <memory>
#include <vector>

#include "Framework/Vantor/Services/VTService.h"
#include "Services/AudioService/IGlobalAudio.h"

namespace parlor {

class IAudioService;

// Plays the interface sounds on the audio service's emitters.
class GlobalAudioService : public VTService<IGlobalAudio> {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;
    struct Clips {
        Clip buttonClickSfx;
        Clip glowSfx;
        Clip coinsCountUpSfx;
        std::vector<Clip> coinDepositSfx;
        Clip claimStarsSfx;
        Clip doublingRewardsSfx;
    };
    static constexpr float MusicFadeSeconds = 0.1f;

    // Set by the scene.
    void SetClips(Clips clips) {
        _clips = std::move(clips);
        // A position reached in the old deposit list means nothing in the new one, so the turn
        // starts over.
        _coinDepositSfxIndex = 0;
    }
    const Clips& GetClips() const { return _clips; }

    void Init(ContextBase& context) override;
    void Activate() override {}

    void PlayButtonClickSfx() override { PlayOneShot(_clips.buttonClickSfx); }
    engine::Ref<PooledEmitter> PlayGlowSfx() override { return PlaySfx(_clips.glowSfx, true); }
    void PlayCoinsCountUpSfx() override { PlayOneShot(_clips.coinsCountUpSfx); }
    void PlayCoinDepositSfx() override;
    void PlayClaimStarsSfx() override { PlayOneShot(_clips.claimStarsSfx); }
    void PlayDoublingRewardsSfx() override { PlayOneShot(_clips.doublingRewardsSfx); }
    engine::Ref<PooledEmitter> PlaySfx(Clip sfx, bool isLoop) override;
    void DuckBackgroundMusicVolume() override;
    void RaiseBackgroundMusicVolume() override;

private:
    // Drops the emitter reference on purpose: a one-shot returns to the pool by itself when its
    // clip ends.
    void PlayOneShot(const Clip& clip) { PlaySfx(clip, false); }

    Clips _clips;
    IAudioService* _audioService = nullptr;
    int _coinDepositSfxIndex = 0;
};

}  // namespace parlor
