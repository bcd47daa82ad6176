/*
 * Drives the veil over a covered bottle, from its tint to its reveal. OnParamsChanged reads the
 * cover model and calls EnableVeil, which loops the idle animation, hides the cloth or starts
 * RevealAsync. The colour reaches the skeletons through a hook on their update, not at the moment
 * it is set. EnableVeil and a suspended reveal share _isRevealing and _revealGeneration, which
 * tell the reveal whether it is still wanted when it wakes.
 */
#include "Game/Minigames/LiquidSort/Views/LiquidSortVeilWidget.h"

#include <utility>

#include "Contexts/ContextBase.h"
#include "Game/Minigames/LiquidSort/Audio/LiquidSortAudioPresenter.h"
#include "Game/Minigames/LiquidSort/Models/BottleModel.h"
#include "Utilities/AnimationFrameUtils.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/ParticleEmitter.h"

namespace parlor::liquidsort {

void LiquidSortVeilWidget::Setup(std::shared_ptr<const BottleModel> rodDataModel, int sortingOrder) {
    auto params = std::make_shared<Param>();
    params->RodDataModel = std::move(rodDataModel);
    params->SortingOrder = sortingOrder;
    SetParams(std::move(params));
}

engine::Task<LiquidSortVeilWidget*> LiquidSortVeilWidget::InstantiateSetupAsync(Prefab<LiquidSortVeilWidget> prefab,
                                                                                IPrefabFactoryService& factory,
                                                                                engine::Vector3 globalPosition, engine::GameObject* parent,
                                                                                std::shared_ptr<const BottleModel> rodDataModel,
                                                                                int sortingOrder) {
    // The callback holds its own share of the model, so the model stays alive until the veil is
    // set up.
    return factory.InstantiateSetupAsync<LiquidSortVeilWidget>(
        std::move(prefab), globalPosition, parent,
        [rodDataModel = std::move(rodDataModel), sortingOrder](LiquidSortVeilWidget& veil) { veil.Setup(rodDataModel, sortingOrder); });
}

void LiquidSortVeilWidget::Init(ContextBase& context) {
    _liquidSortAudioPresenter = context.TryGetService<LiquidSortAudioPresenter>();
    // The connections end with the widget.
    if (engine::SkeletonAnimation* front = _skeletonAnimation.Get())
        _frontHook = front->UpdateLocal().Connect([this](engine::SkeletonAnimation& anim) { ApplySlotColors(anim); });
    if (engine::SkeletonAnimation* back = _skeletonAnimationBack.Get())
        _backHook = back->UpdateLocal().Connect([this](engine::SkeletonAnimation& anim) { ApplySlotColors(anim); });
}

// The colour is chosen before the veil is shown. If an uncovered setup arrives during a reveal,
// EnableVeil leaves that reveal to finish instead of cutting it off.
void LiquidSortVeilWidget::OnParamsChanged() {
    const Param* params = Params().get();
    const bool covered = params && params->RodDataModel && params->RodDataModel->IsCovered();
    if (covered) ConfigureVeil(*params->RodDataModel->CoverModel);
    EnableVeil(covered, false, 0);
}

void LiquidSortVeilWidget::ConfigureVeil(const BottleCoverModel& coverData) {
    const BottleItemConfig* config = coverData.UnlockItemConfig.Get();
    // Without an unlock item the veil turns white and does not keep the colour of an earlier
    // setup.
    _veilColor = config ? config->FillColor.ToColor() : engine::Color::White();
}

// Runs on every UpdateLocal signal of either skeleton, so a changed _veilColor needs no further
// call to show. Slots that a skeleton lacks are skipped.
void LiquidSortVeilWidget::ApplySlotColors(engine::SkeletonAnimation& anim) {
    if (!anim.IsValid()) return;
    engine::Skeleton& skeleton = anim.GetSkeleton();
    for (const char* name : ColorSlotNames) {
        engine::Skeleton::Slot* slot = skeleton.FindSlot(name);
        if (!slot) continue;
        // The alpha stays the animation's.
        slot->color = {_veilColor.r, _veilColor.g, _veilColor.b, slot->color.a};
    }
}

void LiquidSortVeilWidget::SetVeilVisible(bool visible) {
    if (engine::GameObject* veil = _veilObject.Get()) veil->SetActive(visible);
}

bool LiquidSortVeilWidget::IsVeilVisible() const {
    const engine::GameObject* veil = _veilObject.Get();
    // This is also false while a parent is inactive, so it can differ from the last SetVeilVisible
    // call.
    return veil && veil->ActiveInHierarchy();
}

void LiquidSortVeilWidget::PlayOn(engine::SkeletonAnimation* anim, const char* name, bool loop) {
    if (anim && anim->IsValid()) anim->GetAnimationState().SetAnimation(0, name, loop);
}

void LiquidSortVeilWidget::EnableVeil(bool isEnabled, bool animated, int delayFrames) {
    if (isEnabled) {
        // Covering again must stop a reveal at either stage: the new generation ends one still in
        // its delay, and the disconnect keeps an opening already under way from hiding the veil
        // when it completes.
        _isRevealing = false;
        ++_revealGeneration;
        _openCompleted.Disconnect();
        PlayOn(_skeletonAnimation.Get(), IdleAnimation, true);
        PlayOn(_skeletonAnimationBack.Get(), IdleAnimation, true);
        SetVeilVisible(true);
        return;
    }
    if (_isRevealing) return;  // the running reveal finishes
    if (!animated) {
        SetVeilVisible(false);
        return;
    }
    _isRevealing = true;
    RevealAsync(delayFrames).Forget();
}

engine::Task<void> LiquidSortVeilWidget::RevealAsync(int delayFrames) {
    const engine::CancellationToken ct = GetGameObject().GetCancellationTokenOnDestroy();
    // The flag alone can't tell two reveals apart. Say one starts at generation 0, the veil covers
    // again (1) and a second reveal starts: when the first wakes, _isRevealing is true again, but
    // 0 differs from 1, so it stops.
    const int generation = _revealGeneration;
    if (delayFrames >= 1) co_await engine::Delay(AnimationFrameUtils::FramesToSeconds(delayFrames), false, ct);
    if (!_isRevealing || generation != _revealGeneration) co_return;  // covered again meanwhile
    if (_liquidSortAudioPresenter) _liquidSortAudioPresenter->PlayContainerCloakRemoveSfx();
    engine::SkeletonAnimation* front = _skeletonAnimation.Get();
    if (front && front->IsValid()) {
        std::shared_ptr<engine::TrackEntry> open = front->GetAnimationState().SetAnimation(0, OpenAnimation, false);
        if (open) {
            // The front animation alone decides when the reveal ends; the back one is never waited
            // for.
            _openCompleted = open->Complete().Connect([this] {
                _openCompleted.Disconnect();
                _isRevealing = false;
                SetVeilVisible(false);
            });
        }
    }
    PlayOn(_skeletonAnimationBack.Get(), OpenAnimation, false);
    // With no front track there is no completion signal, and _isRevealing would stay true and make
    // EnableVeil ignore later requests to hide.
    if (!front || !front->IsValid() || !front->GetAnimationState().GetCurrent(0)) {
        // Nothing to wait for: the veil goes at once.
        _isRevealing = false;
        SetVeilVisible(false);
    }
    if (_revealParticles) PlayParticlesAsync(ct).Forget();
}

engine::Task<void> LiquidSortVeilWidget::PlayParticlesAsync(engine::CancellationToken ct) {
    // The frame count starts with the opening, because RevealAsync gets here after its own delay.
    co_await engine::Delay(AnimationFrameUtils::FramesToSeconds(_particlesTriggerFrame), false, ct);
    if (engine::ParticleEmitter* particles = _revealParticles.Get()) {
        particles->GetGameObject().SetActive(true);
        particles->Play();
    }
}

}  // namespace parlor::liquidsort
