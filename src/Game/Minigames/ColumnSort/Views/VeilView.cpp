/*
 * Covers a rod with a tinted veil and a front sprite, and takes both away at once or by a timed
 * fade. Either Init ends in EnableVeil, so a view that is reused for another rod also drops a fade
 * still running from the last one. The instant path goes through SetShown and the animated path
 * through a sequence kept in _reveal, both acting on the same two sprites.
 */
#include "Game/Minigames/ColumnSort/Views/VeilView.h"

#include "Game/Minigames/ColumnSort/Audio/ColumnSortAudioPresenter.h"
#include "Game/Minigames/ColumnSort/RodDataModel.h"
#include "Game/Minigames/ColumnSort/Views/ColumnSortConfig.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::columnsort {

void VeilView::Init(float rodHeight, const RodDataModel& rodModel, int sortingOrder, const ColumnSortConfig& config) {
    // The lookup runs only for a Covered rod; sprites lives on this stack frame, so the other Init
    // must finish with the pointer before it returns.
    Prefab<RodItemView> template_;
    RodItemSprites sprites;
    const bool covered = rodModel.Type() == RodType::Covered &&
                         config.TryGetItemView(rodModel.CoverData().Id, rodModel.CoverData().Color, template_, sprites);
    Init(rodHeight, covered ? &sprites : nullptr, sortingOrder);
}

void VeilView::Init(float rodHeight, const RodItemSprites* cover, int sortingOrder) {
    _sortingOrder = sortingOrder;
    ConfigureLayerOrder(0);
    if (!cover) {
        EnableVeil(false, false);
        return;
    }
    const RodItemSprites& sprites = *cover;
    if (engine::SpriteRenderer* front = veilSpriteFront.Get()) {
        front->SetSprite(sprites.preview);
        front->SetColor(sprites.tint);
    }
    engine::Vector3 p = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({p.x, veilOffsetOy + rodHeight, p.z});
    if (engine::SpriteRenderer* veil = veilSprite.Get()) {
        engine::Color hue = sprites.veilHueMaterial;
        veil->SetColor({hue.r * 0.55f + 0.2f, hue.g * 0.55f + 0.2f, hue.b * 0.55f + 0.2f, 1});
        // For rodHeight 1.3 and the default offset 0.04, the view sits at 1.34 and the veil is
        // 1.44 high, centred 0.67 below it. It therefore spans 1.39 down to -0.05 in the parent's
        // space, 0.05 past the view's origin at the top.
        float height = rodHeight + veilOffsetOy + 0.1f;
        veil->GetTransform().SetLocalPosition({0, -height / 2 + 0.05f, 0});
        veil->SetSize({veil->Size().x, height});
    }
    if (engine::SpriteRenderer* front = veilSpriteFront.Get()) front->GetTransform().SetLocalPosition({0, -rodHeight / 2, 0});
    EnableVeil(true, false);
}

bool VeilView::IsShown() const {
    // Stays true during an animated reveal, as the objects are switched off only when the fade
    // ends; an inactive parent makes it false.
    const engine::SpriteRenderer* veil = veilSprite.Get();
    return veil && veil->GetGameObject().ActiveInHierarchy();
}

void VeilView::SetShown(bool shown) {
    for (engine::SpriteRenderer* sprite : {veilSprite.Get(), veilSpriteFront.Get()}) {
        if (!sprite) continue;
        sprite->GetGameObject().SetActive(shown);
        engine::Color c = sprite->GetColor();
        // A reveal leaves alpha below 1, so it is restored here or the next veil shown would be
        // transparent.
        sprite->SetColor({c.r, c.g, c.b, 1});
    }
}

void VeilView::EnableVeil(bool isEnabled, bool animated) {
    // Must come first: a reveal left running would go on fading a veil just shown and then switch
    // it off.
    _reveal.Kill();
    if (isEnabled || !animated) {
        SetShown(isEnabled);
        return;
    }
    if (_columnSortAudioPresenter) _columnSortAudioPresenter->PlayContainerCloakRemoveSfx();
    if (engine::Animator* animator = veilAnimator.Get()) animator->SetTrigger("Reveal");
    // The veil lifts away over its reveal, then is switched off.
    engine::Sequence sequence = engine::Tweens::Sequence();
    // InQuad holds the veil back early on: halfway through the time alpha is still 0.75.
    sequence.Append(engine::Tweens::Float(1, 0, RevealTime, [this](float a) {
        for (engine::SpriteRenderer* sprite : {veilSprite.Get(), veilSpriteFront.Get()}) {
            if (!sprite) continue;
            engine::Color c = sprite->GetColor();
            sprite->SetColor({c.r, c.g, c.b, a});
        }
    }).SetEase(engine::Ease::InQuad));
    sequence.AppendCallback([this] {
        for (engine::SpriteRenderer* sprite : {veilSprite.Get(), veilSpriteFront.Get()})
            if (sprite) sprite->GetGameObject().SetActive(false);
    });
    sequence.SetLink(GetGameObject());
    _reveal = sequence;
}

}  // namespace parlor::columnsort
