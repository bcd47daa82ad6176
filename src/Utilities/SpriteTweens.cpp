/*
 * Builds tweens that change only a sprite's alpha, with both Fade overloads writing through
 * SetAlpha.
 */
#include "Utilities/SpriteTweens.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor {

engine::Tween SpriteTweens::Fade(engine::SpriteRenderer& sprite, float alpha, float seconds) {
    engine::SpriteRenderer* target = &sprite;
    // The getter supplies the starting alpha from the sprite; the link matters because both
    // lambdas hold a bare pointer.
    return engine::Tweens::To([target] { return target->GetColor().a; }, [target](float a) { SetAlpha(*target, a); }, alpha, seconds)
        .SetLink(sprite.GetGameObject());
}

engine::Tween SpriteTweens::Fade(engine::SpriteRenderer& sprite, float from, float alpha, float seconds) {
    engine::SpriteRenderer* target = &sprite;
    return engine::Tweens::Float(from, alpha, seconds, [target](float a) { SetAlpha(*target, a); }).SetLink(sprite.GetGameObject());
}

void SpriteTweens::SetAlpha(engine::SpriteRenderer& sprite, float alpha) {
    // The colour is read afresh on every call, so a tint changed during a fade is kept.
    engine::Color color = sprite.GetColor();
    color.a = alpha;
    sprite.SetColor(color);
}

}  // namespace parlor
