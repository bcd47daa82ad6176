#pragma once

#include <memory>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Matrix2D.h"

namespace engine {

class DrawList;

// What the world and the UI skeleton components share: one skeleton pose, its animation state,
// stepping them and drawing the slots' shapes.
class SkeletonRig {
public:
    explicit SkeletonRig(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *_data; }
    Skeleton& GetSkeleton() { return _skeleton; }
    const Skeleton& GetSkeleton() const { return _skeleton; }
    AnimationState& GetAnimationState() { return _state; }
    const AnimationState& GetAnimationState() const { return _state; }

    // Advances the animations by `dt` (0 re-applies them) and poses the skeleton.
    void Step(float dt);
    // One quad per visible slot; `toScreen` maps skeleton space to window pixels.
    void Populate(DrawList& list, const Matrix2D& toScreen, Color tint) const;

private:
    std::shared_ptr<const SkeletonData> _data;
    Skeleton _skeleton;
    AnimationState _state;
};

}  // namespace engine
