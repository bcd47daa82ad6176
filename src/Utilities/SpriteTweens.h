#pragma once

#include "engine/tween/Tween.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace parlor {

// Alpha tweens of world sprites, their colour kept, each linked to the sprite's object so that
// destroying it kills the tween.
class SpriteTweens {
public:
    // From the alpha it has when the tween starts.
    static engine::Tween Fade(engine::SpriteRenderer& sprite, float alpha, float seconds);
    // From a set alpha.
    static engine::Tween Fade(engine::SpriteRenderer& sprite, float from, float alpha, float seconds);
    static void SetAlpha(engine::SpriteRenderer& sprite, float alpha);
};

}  // namespace parlor
