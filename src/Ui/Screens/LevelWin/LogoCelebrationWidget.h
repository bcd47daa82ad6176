#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Vantor/VoidType.h"
#include "engine/async/CancellationToken.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class GameObject;
class SkeletonGraphic;
}  // namespace engine

namespace parlor {

class IGlobalAudio;

// The game's logo played once as a skeletal animation with its effects and a sound, before the
// win popup's content. The logo hides again when it has played; the effects stay.
class LogoCelebrationWidget : public VTWidget<VoidType> {
public:
    static constexpr const char* DefaultAnimationName = "animation";

    struct Views {
        engine::SkeletonGraphic* SkeletonLogo = nullptr;
        std::string SkeletonAnimationName = DefaultAnimationName;
        std::shared_ptr<const engine::AudioClip> LogoAppearClip;
        std::vector<engine::GameObject*> SkeletonUiEffects;
    };
    void SetViews(Views views);

    void Setup();
    // Completes once the logo's animation has played; cancelled with `ct`.
    engine::Task<void> PlayLogoAnimation(engine::CancellationToken ct = {});

    engine::SkeletonGraphic* Logo() const { return _skeletonLogo.Get(); }

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override {}

private:
    engine::Ref<engine::SkeletonGraphic> _skeletonLogo;
    std::string _skeletonAnimationName = DefaultAnimationName;
    std::shared_ptr<const engine::AudioClip> _logoAppearClip;
    std::vector<engine::Ref<engine::GameObject>> _skeletonUiEffects;
    IGlobalAudio* _globalAudio = nullptr;
};

}  // namespace parlor
