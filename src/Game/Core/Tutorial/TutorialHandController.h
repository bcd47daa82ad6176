#pragma once

#include <string>
#include <vector>

#include "Game/Core/Tutorial/HandAnimationData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class SkeletonGraphic;
}

namespace parlor {

// The skeletal-animation pointing hand: appears, then plays the animation of a step's hand type;
// disappears and switches itself off.
class TutorialHandController : public engine::Component {
public:
    TutorialHandController() { _receivesUpdates = false; }

    engine::Ref<engine::SkeletonGraphic> graphic;
    std::string appearAnimation = "appear";
    std::string disappearAnimation = "disappear";
    HandAnimationData handFallbackAnimation{HandAnimationType::None, "idle", true};
    std::vector<HandAnimationData> handAnimations;

    // The first entry of that type; the fallback when there is none.
    const HandAnimationData& GetAnimationForType(HandAnimationType type) const;
    void ShowHand(HandAnimationType type);
    void SwitchAnimation(HandAnimationType type);
    // The object switches off once the disappear animation completes.
    void HideHand();

private:
    engine::SkeletonGraphic* Graphic() const;
    engine::Connection _disappearCompleted;
};

}  // namespace parlor
