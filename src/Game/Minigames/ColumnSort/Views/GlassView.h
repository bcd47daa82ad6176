#pragma once

#include "Game/Core/Views/LayeredView.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace parlor::columnsort {

// The glass that closes over a completed rod.
class GlassView : public LayeredView {
public:
    static constexpr float FadeTime = 10 / 60.0f;
    static constexpr float SquashStart = 7 / 60.0f;
    static constexpr float SquashTime = 7 / 60.0f;
    static constexpr float Rest = 1.0f;

    int GetLayerOrder(int) override { return _sortingOrder; }
    // Above the rod, hidden, drawing at sortingOrder plus the renderers' offsets.
    void Init(float rodHeight, int sortingOrder);
    // Animated: after `delay`, the glass fades in with a short squash, then rests for 1 s; the
    // whole time is returned. Otherwise, or to hide it, it switches at once and 0 is returned.
    float Enable(bool isEnabled, bool animated, float delay);
    bool IsShown() const;

    engine::Ref<engine::GameObject> particles;
    engine::Ref<engine::SpriteRenderer> glassSprite;
    engine::EaseFunction completeCurveOx;
    engine::EaseFunction completeCurveOy;
    float glassOffsetOy = 0.1f;
    // How opaque the glass stands once shown.
    float shownAlpha = 1.0f;

private:
    void Show(bool shown);

    int _sortingOrder = 0;
    engine::Tween _animation;
};

}  // namespace parlor::columnsort
