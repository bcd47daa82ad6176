/*
 * Moves a tray container to one position or through several, in hops that arc along z. Both
 * PlayTrayMove overloads stop the running move, build the new one from Hop and keep it in
 * _trayMoveTween, which is cleared on completion so that IsMoving turns false.
 */
#include "Game/Minigames/TripleMatch/Views/TRMTrayItemContainerWidget.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace parlor::triplematch {

// From z 0 to z 0 with a bounceZ of 0.2, t 0.5 gives z 0.2. Under the OutQuad easing in Hop that
// peak comes after about 29 percent of the duration.
engine::Vector3 TRMTrayItemContainerWidget::HopPosition(engine::Vector3 start, engine::Vector3 target, float t, float bounceZ) {
    const float k = std::clamp(t, 0.0f, 1.0f);
    engine::Vector3 p = engine::Lerp(start, target, k);
    // Zero at both ends, so a hop lands exactly on its target.
    if (t > 0 && t < 1) p.z += std::sin(3.14159265358979f * t) * bounceZ;
    return p;
}

engine::Tween TRMTrayItemContainerWidget::Hop(engine::Vector3 start, engine::Vector3 target, float duration, float bounceZ) {
    engine::Transform* transform = &GetTransform();
    return engine::Tweens::Float(0, 1, duration, [transform, start, target, bounceZ](float t) {
               transform->SetPosition(HopPosition(start, target, t, bounceZ));
           })
        .SetEase(engine::Ease::OutQuad)
        .SetLink(GetGameObject());
}

void TRMTrayItemContainerWidget::StopMove() {
    // Killed, not completed: the interrupted move's callback never runs.
    _trayMoveTween.Kill(false);
    _trayMoveTween = {};
}

void TRMTrayItemContainerWidget::PlayTrayMove(engine::Vector3 position, float duration, float delay, float bounceZ,
                                              std::function<void()> callback) {
    StopMove();
    // The start is read now, not after the delay, so the hop sets out from where the container
    // stood when the move was asked for.
    engine::Tween tween = Hop(GetTransform().Position(), position, duration, bounceZ);
    tween.SetDelay(delay);
    tween.OnComplete([this, callback = std::move(callback)] {
        // Cleared before the callback, which may start another move; clearing afterwards would
        // lose that move's handle.
        _trayMoveTween = {};
        if (callback) callback();
    });
    _trayMoveTween = tween;
}

void TRMTrayItemContainerWidget::PlayTrayMove(const std::vector<engine::Vector3>& positions, float duration, float delay, float bounceZ,
                                              std::function<void(int)> callback) {
    StopMove();
    engine::Sequence sequence = engine::Tweens::Sequence();
    engine::Vector3 from = GetTransform().Position();
    for (size_t i = 0; i < positions.size(); ++i) {
        sequence.Append(Hop(from, positions[i], duration, bounceZ));
        if (callback) sequence.AppendCallback([callback, i] { callback(static_cast<int>(i)); });
        // The chain is built before the container moves, so a leg starts at the previous target.
        // The duration is per leg: three legs of 0.2 s take 0.6 s.
        from = positions[i];
    }
    sequence.SetLink(GetGameObject());
    sequence.SetDelay(delay);
    sequence.OnComplete([this] { _trayMoveTween = {}; });
    _trayMoveTween = sequence;
}

}  // namespace parlor::triplematch
