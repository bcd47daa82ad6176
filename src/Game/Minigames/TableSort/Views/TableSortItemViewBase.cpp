#include "Game/Minigames/TableSort/Views/TableSortItemViewBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace parlor::tablesort {

engine::Tween TableSortItemViewBase::PlayShift(engine::Vector3 world, DiagonalDirection /*direction*/) {
    engine::Transform& transform = GetTransform();
    return engine::Tweens::To([&transform] { return transform.Position(); }, [&transform](engine::Vector3 p) { transform.SetPosition(p); },
                              world, StepSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLink(GetGameObject());
}

engine::Tween TableSortItemViewBase::PlaySlideAboveTheTray(float x, float duration) {
    engine::Transform& transform = GetTransform();
    return engine::Tweens::To([&transform] { return transform.Position().x; },
                              [&transform](float v) {
                                  engine::Vector3 p = transform.Position();
                                  transform.SetPosition({v, p.y, p.z});
                              },
                              x, duration)
        .SetEase(engine::Ease::Linear)
        .SetLink(GetGameObject());
}

engine::Tween TableSortItemViewBase::PlayJumpIntoCell() {
    engine::Transform& transform = GetTransform();
    const float z = transform.LocalPosition().z;
    return engine::Tweens::MoveLocal(transform, {0, 0, z}, StepSeconds).SetEase(engine::Ease::Linear).SetLink(GetGameObject());
}

void TableSortItemViewBase::OnPointerClick(engine::PointerEventData& /*data*/) {
    if (_interactable) _onClicked.Emit(_position, this);
}

}  // namespace parlor::tablesort
