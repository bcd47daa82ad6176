#pragma once

#include <memory>

namespace engine {
class AudioClip;
}

namespace parlor {

// The main menu's own sounds, synthesised when first played.
class MainMenuAudioClips {
public:
    static constexpr const char* NewMinigameUnlockedKey = "main_menu_new_game_unlocked";

    // A rising three-note chime as the first chosen game unlocks.
    static std::shared_ptr<const engine::AudioClip> NewMinigameUnlocked();
};

}  // namespace parlor
