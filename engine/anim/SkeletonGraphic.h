#pragma once

#include <memory>
#include <string>

#include "engine/anim/SkeletonRig.h"
#include "engine/core/Signal.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A skeletal animation on a UI canvas: the skeleton's origin is the rectangle's pivot and its
// units are canvas units; it draws in the canvas's order, tinted by the graphic's colour and the
// canvas groups above. It takes no pointer events unless made a raycast target.
class SkeletonGraphic : public Graphic {
public:
    SkeletonGraphic() {
        _receivesUpdates = true;
        SetRaycastTarget(false);
    }

    void Initialize(std::shared_ptr<const SkeletonData> data);
    bool IsValid() const { return _rig != nullptr; }
    // Throw std::logic_error before Initialize.
    Skeleton& GetSkeleton();
    AnimationState& GetAnimationState();
    const SkeletonData& Data() const;

    void Step(float dt);
    Signal<const std::string&>& Event() { return _event; }

    void Populate(DrawList& list, float alpha) const override;

    float timeScale = 1;
    bool unscaledTime = false;

protected:
    void Update(float dt) override;

private:
    std::unique_ptr<SkeletonRig> _rig;
    Connection _events;
    Signal<const std::string&> _event;
};

}  // namespace engine
