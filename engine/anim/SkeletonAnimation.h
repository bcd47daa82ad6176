#pragma once

#include <memory>
#include <string>

#include "engine/anim/SkeletonRig.h"
#include "engine/core/Signal.h"
#include "engine/world/Renderer2D.h"

namespace engine {

// A skeletal animation in the world: the skeleton sits at the object's transform (skeleton units
// are world units) and its slots draw as shapes in the world's sorting order. It steps with the
// scaled frame time times `timeScale` in the update phase.
class SkeletonAnimation : public Renderer2D {
public:
    SkeletonAnimation() { _receivesUpdates = true; }

    // Builds a fresh skeleton and animation state for `data` in its set-up pose.
    void Initialize(std::shared_ptr<const SkeletonData> data);
    bool IsValid() const { return _rig != nullptr; }
    // Throw std::logic_error before Initialize.
    Skeleton& GetSkeleton();
    AnimationState& GetAnimationState();
    const SkeletonData& Data() const;

    // Steps now by `dt` (before the time scale); 0 poses the skeleton for what is set.
    void Step(float dt);

    // Every keyed event of every track, and those raised by hand.
    Signal<const std::string&>& Event() { return _event; }
    void RaiseEvent(const std::string& name) { _event.Emit(name); }
    // After every step, once the animations are applied: code may adjust the pose (slot colours,
    // say) for the frame about to be drawn.
    Signal<SkeletonAnimation&>& UpdateLocal() { return _updateLocal; }

    void Populate(DrawList& list, const Camera& camera) const override;

    float timeScale = 1;

protected:
    void Update(float dt) override { Step(dt); }

private:
    std::unique_ptr<SkeletonRig> _rig;
    Connection _events;
    Signal<const std::string&> _event;
    Signal<SkeletonAnimation&> _updateLocal;
};

}  // namespace engine
