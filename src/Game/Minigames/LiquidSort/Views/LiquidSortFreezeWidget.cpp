/*
 * Shows and hides the ice over a bottle. EnableFreeze drives it: freezing shows the ice at once
 * and plays the idle particles, while thawing either hides it at once or plays the shards and
 * leaves the hiding to a short timed sequence. The _thaw tween is the shared state, killed at the
 * start of each EnableFreeze call so that a pending thaw does not run into the next request.
 */
#include "Game/Minigames/LiquidSort/Views/LiquidSortFreezeWidget.h"

#include <utility>

#include "Contexts/ContextBase.h"
#include "Game/Minigames/LiquidSort/Audio/LiquidSortAudioPresenter.h"
#include "Utilities/AnimationFrameUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::liquidsort {

void LiquidSortFreezeWidget::Setup(std::shared_ptr<const BottleModel> rodDataModel, int sortingOrder) {
    auto params = std::make_shared<Param>();
    params->RodDataModel = std::move(rodDataModel);
    params->SortingOrder = sortingOrder;
    SetParams(std::move(params));
}

engine::Task<LiquidSortFreezeWidget*> LiquidSortFreezeWidget::InstantiateSetupAsync(
    Prefab<LiquidSortFreezeWidget> prefab, IPrefabFactoryService& factory, engine::Vector3 globalPosition, engine::GameObject* parent,
    std::shared_ptr<const BottleModel> rodDataModel, int sortingOrder) {
    return factory.InstantiateSetupAsync<LiquidSortFreezeWidget>(
        std::move(prefab), globalPosition, parent,
        [rodDataModel = std::move(rodDataModel), sortingOrder](LiquidSortFreezeWidget& ice) { ice.Setup(rodDataModel, sortingOrder); });
}

void LiquidSortFreezeWidget::Init(ContextBase& context) { _liquidSortAudioPresenter = context.TryGetService<LiquidSortAudioPresenter>(); }

void LiquidSortFreezeWidget::SetFrozenVisible(bool isEnabled) {
    GetGameObject().SetActive(isEnabled);
    if (engine::SpriteRenderer* ice = _freezeSprite.Get()) ice->SetEnabled(isEnabled);
}

bool LiquidSortFreezeWidget::IsFrozenVisible() const {
    const engine::SpriteRenderer* ice = _freezeSprite.Get();
    // Both switches must be on, matching the pair SetFrozenVisible sets; without an ice sprite the
    // answer is false.
    return GetGameObject().ActiveSelf() && ice && ice->Enabled();
}

void LiquidSortFreezeWidget::EnableFreeze(bool isEnabled, bool animated) {
    // A thaw still waiting would otherwise hide ice that has just been frozen again.
    _thaw.Kill();
    if (isEnabled) {
        SetFrozenVisible(true);
        if (engine::ParticleEmitter* idle = _idleParticles.Get()) {
            idle->GetGameObject().SetActive(true);
            idle->Play();
        }
        return;
    }
    if (!animated) {
        SetFrozenVisible(false);
        return;
    }
    engine::SpriteRenderer* ice = _freezeSprite.Get();
    // With no sprite there is no object to link the sequence to, so the widget is hidden without a
    // burst.
    if (!ice) {
        SetFrozenVisible(false);
        return;
    }
    if (engine::ParticleEmitter* idle = _idleParticles.Get()) idle->Stop();
    if (engine::ParticleEmitter* shards = _revealParticles.Get()) {
        shards->GetGameObject().SetActive(true);
        shards->Play();
    }
    engine::Sequence thaw = engine::Tweens::Sequence();
    thaw.AppendInterval(AnimationFrameUtils::FramesToSeconds(ThawFrames));
    // The ice stays up during the ThawFrames wait, so IsFrozenVisible can still be true until this
    // callback runs.
    thaw.AppendCallback([this] { SetFrozenVisible(false); });
    thaw.SetLink(ice->GetGameObject());
    _thaw = thaw;
}

}  // namespace parlor::liquidsort
