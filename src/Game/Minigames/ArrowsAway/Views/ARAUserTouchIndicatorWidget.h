#pragma once

#include "Framework/Vantor/Views/VTWidget.h"
#include "Vantor/VoidType.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace parlor::arrowsaway {

// The short ripple where a tap on the board was let go: a ring that widens and fades around a
// dot that flashes.
class ARAUserTouchIndicatorWidget : public VTWidget<VoidType> {
public:
    static constexpr float RingPeakAlpha = 0.8f;
    static constexpr float DotPeakAlpha = 0.6f;
    static constexpr float RingEndScale = 3.0f;
    static constexpr float Duration = 16.0f / 60.0f;

    // The container with its ring and dot under `root`, hidden.
    static void BuildTemplate(engine::GameObject& root);

    void Setup();
    // Restarts the ripple at a world point.
    void ShowAtPosition(engine::Vector3 position);
    bool IsShowing() const;

    engine::Ref<engine::GameObject> _container;
    engine::Ref<engine::SpriteRenderer> _outer;
    engine::Ref<engine::SpriteRenderer> _inner;

protected:
    void Init(ContextBase&) override {}
    void OnParamsChanged() override {}
    void Dispose() override;

private:
    engine::Sequence _anim;
};

}  // namespace parlor::arrowsaway
