#pragma once

namespace engine {
class Animator;
class GameObject;
class UiParticleEmitter;
}  // namespace engine

namespace parlor {

// The object template of the freeze booster's overlay, for any game's freeze effect: a frozen
// board look behind an animator with the bool "IsActive", a snow burst placed over the booster's
// button, and the snow lines that fly from it to the HUD timer.
struct FreezeBoosterUiEffectTemplate {
    struct Parts {
        engine::Animator* freezeAnimator = nullptr;
        engine::UiParticleEmitter* container = nullptr;
        engine::UiParticleEmitter* snowLines = nullptr;
    };

    // Builds the parts under `root` (stretched over its canvas); each starts inactive.
    static Parts Build(engine::GameObject& root);
};

}  // namespace parlor
