#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace engine {
class AudioClip;
}

namespace parlor {

class IGlobalAudio;
class MultiGameplayCellView;

// A new player's first game: the chosen card grows, swaps places with the first card, plays its
// unlock with its sound, and then `chosen` runs (which records the choice and opens the game).
class InitialChoiceSequence : public engine::Component {
public:
    static constexpr const char* InitialGameUnlockTrigger = "InitialGameUnlock";
    static constexpr float GrowScale = 1.18f;

    InitialChoiceSequence() { _receivesUpdates = false; }

    // Without both cards on screen, only `chosen` runs.
    void Play(MultiGameplayCellView* chosenCard, MultiGameplayCellView* firstCard, IGlobalAudio* audio,
              std::shared_ptr<const engine::AudioClip> unlockClip, std::function<void()> chosen);
    bool IsPlaying() const { return _sequence.IsActive(); }

protected:
    void OnDestroy() override { _sequence.Kill(); }

private:
    engine::Sequence _sequence;
};

}  // namespace parlor
