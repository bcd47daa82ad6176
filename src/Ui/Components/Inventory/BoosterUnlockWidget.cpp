/*
 * Shows a booster's large icon and plays its unlock effect on request. Prepare only loads the
 * icon; the animation and particles wait for a separate call to Play.
 */
#include "Ui/Components/Inventory/BoosterUnlockWidget.h"

#include <memory>

#include "Game/Modules/Inventory/ResourceConfig.h"
#include "Services/AssetReference/AssetReferencesExtensions.h"
#include "engine/core/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiParticleEmitter.h"

namespace parlor {

int BoosterUnlockWidget::Show() {
    // The trigger name is hashed on the first call, and the id is then shared by all instances.
    static const int id = engine::Animator::StringToHash(ShowTrigger);
    return id;
}

void BoosterUnlockWidget::SetViews(engine::Image* boosterImage, engine::Animator* boosterAnimator,
                                   engine::UiParticleEmitter* boosterParticles) {
    _boosterImage = boosterImage;
    _boosterAnimator = boosterAnimator;
    _boosterParticles = boosterParticles;
}

void BoosterUnlockWidget::Setup(const ResourceData& booster) { SetParams(std::make_shared<Param>(Param{booster})); }

void BoosterUnlockWidget::Play() {
    // Set even when the animator and particles are missing, so WasPlayed reports the call and not
    // a visible effect.
    _played = true;
    if (engine::Animator* animator = _boosterAnimator.Get()) animator->SetTrigger(Show());
    if (engine::UiParticleEmitter* particles = _boosterParticles.Get()) particles->Play();
}

engine::Task<void> BoosterUnlockWidget::Prepare() {
    const std::shared_ptr<Param>& params = Params();
    // Without parameters or a resolved config no icon load is queued, and the rest of the
    // preparation still runs.
    if (const ResourceConfig* config = params ? params->Booster.Config.Get() : nullptr)
        AddPrepareTask(AssetReferencesExtensions::LoadIntoImage(config->IconHiResRef, _boosterImage));
    return VTWidget::Prepare();
}

}  // namespace parlor
