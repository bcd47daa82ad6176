/*
 * Puts a skeleton rig on a UI canvas: Initialize builds the rig, Update steps it and Populate
 * draws it through the rectangle's matrix. Before Initialize, stepping and drawing do nothing,
 * while the accessors throw.
 */
#include "engine/anim/SkeletonGraphic.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void SkeletonGraphic::Initialize(std::shared_ptr<const SkeletonData> data) {
    // The old connection belongs to the rig about to be replaced, so it is dropped first. Null
    // data leaves the component without a rig.
    _events.Disconnect();
    _rig = data ? std::make_unique<SkeletonRig>(std::move(data)) : nullptr;
    if (!_rig) return;
    _events = _rig->GetAnimationState().Event().Connect([this](TrackEntry&, const std::string& name) { _event.Emit(name); });
    _rig->Step(0);
}

Skeleton& SkeletonGraphic::GetSkeleton() {
    if (!_rig) throw std::logic_error("SkeletonGraphic: not initialized");
    return _rig->GetSkeleton();
}

AnimationState& SkeletonGraphic::GetAnimationState() {
    if (!_rig) throw std::logic_error("SkeletonGraphic: not initialized");
    return _rig->GetAnimationState();
}

const SkeletonData& SkeletonGraphic::Data() const {
    if (!_rig) throw std::logic_error("SkeletonGraphic: not initialized");
    return _rig->Data();
}

void SkeletonGraphic::Step(float dt) {
    if (_rig) _rig->Step(dt * timeScale);
}

// Unscaled time replaces only the frame time; Step still multiplies it by timeScale.
void SkeletonGraphic::Update(float dt) { Step(unscaledTime ? GetEngine().GetTime().UnscaledDeltaTime() : dt); }

void SkeletonGraphic::Populate(DrawList& list, float alpha) const {
    if (!_rig) return;
    Color tint = GetColor();
    tint.a *= alpha;
    _rig->Populate(list, Rect().LocalToWorldMatrix(), tint);
}

}  // namespace engine
