/*
 * Connects a skeleton rig to its component: steps it, passes on its animation events and draws it
 * through the camera. Initialize must be given data before the accessors are used, as they throw
 * without a rig, while Step and Populate then do nothing.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <stdexcept>

#include "engine/core/Transform.h"
#include "engine/world/Camera.h"

namespace engine {

void SkeletonAnimation::Initialize(std::shared_ptr<const SkeletonData> data) {
    // Drops the link to the old rig's signal before that rig is replaced.
    _events.Disconnect();
    _rig = data ? std::make_unique<SkeletonRig>(std::move(data)) : nullptr;
    if (!_rig) return;
    _events = _rig->GetAnimationState().Event().Connect([this](TrackEntry&, const std::string& name) { _event.Emit(name); });
    // Steps the rig directly, so `_updateLocal` is not emitted here.
    _rig->Step(0);
}

Skeleton& SkeletonAnimation::GetSkeleton() {
    if (!_rig) throw std::logic_error("SkeletonAnimation: not initialized");
    return _rig->GetSkeleton();
}

AnimationState& SkeletonAnimation::GetAnimationState() {
    if (!_rig) throw std::logic_error("SkeletonAnimation: not initialized");
    return _rig->GetAnimationState();
}

const SkeletonData& SkeletonAnimation::Data() const {
    if (!_rig) throw std::logic_error("SkeletonAnimation: not initialized");
    return _rig->Data();
}

void SkeletonAnimation::Step(float dt) {
    if (!_rig) return;
    _rig->Step(dt * timeScale);
    // Comes after the rig's step, so listeners run once that step is done.
    _updateLocal.Emit(*this);
}

void SkeletonAnimation::Populate(DrawList& list, const Camera& camera) const {
    if (!_rig) return;
    // The orthographic camera is affine: read its matrix off three mapped points.
    Vector2 o = camera.WorldToScreenPoint(Vector3(0, 0, 0));
    // Subtracting the mapped origin leaves the pure direction of each axis.
    Vector2 x = camera.WorldToScreenPoint(Vector3(1, 0, 0)) - o;
    Vector2 y = camera.WorldToScreenPoint(Vector3(0, 1, 0)) - o;
    Matrix2D view{x.x, x.y, y.x, y.y, o.x, o.y, 0};
    // Applied right to left: local to world, then world to screen.
    _rig->Populate(list, view * GetTransform().LocalToWorldMatrix(), GetColor());
}

}  // namespace engine
