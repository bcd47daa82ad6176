#pragma once

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Modules/Inventory/ResourceData.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Image;
class UiParticleEmitter;
}  // namespace engine

namespace parlor {

struct BoosterUnlockWidgetParam {
    ResourceData Booster;
};

// The large booster cell the reward fly-in places in its booster grid and plays.
class BoosterUnlockWidget : public VTWidget<BoosterUnlockWidgetParam> {
public:
    using Param = BoosterUnlockWidgetParam;
    static constexpr const char* ShowTrigger = "Show";
    // The animator trigger id of "Show".
    static int Show();

    // Set by the object template; each may be left out.
    void SetViews(engine::Image* boosterImage, engine::Animator* boosterAnimator, engine::UiParticleEmitter* boosterParticles);

    void Setup(const ResourceData& booster);
    // Sets the "Show" trigger and plays the particles.
    void Play();
    bool WasPlayed() const { return _played; }
    engine::Task<void> Prepare() override;

protected:
    void Init(ContextBase&) override {}
    void OnParamsChanged() override {}

private:
    engine::Ref<engine::Image> _boosterImage;
    engine::Ref<engine::Animator> _boosterAnimator;
    engine::Ref<engine::UiParticleEmitter> _boosterParticles;
    bool _played = false;
};

}  // namespace parlor
