#include "Game/Core/Tutorial/TutorialViewFx.h"

#include "Game/Core/Tutorial/TutorialOverlay.h"
#include "Game/Core/Tutorial/TutorialView.h"
#include "Utilities/UIPositionHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"

namespace parlor {

engine::Tween TutorialViewFx::Fade(TutorialView& view, std::optional<float> from, float to, float duration,
                                   std::function<void()> onComplete) {
    engine::CanvasGroup* group = view.View();
    if (!group) {
        if (onComplete) onComplete();
        return {};
    }
    if (from) group->SetAlpha(*from);
    engine::Ref<engine::CanvasGroup> ref(group);
    engine::Tween tween = engine::Tweens::To([ref] { return ref ? ref->Alpha() : 0.0f; },
                                             [ref](float alpha) {
                                                 if (ref) ref->SetAlpha(alpha);
                                             },
                                             to, duration)
                              .SetEase(engine::Ease::OutCubic)
                              .SetLink(view.GetGameObject());
    if (onComplete) tween.OnComplete(std::move(onComplete));
    return tween;
}

engine::Tween TutorialViewFx::ShowBubble(TutorialView& view, float delay, std::function<void()> onComplete) {
    constexpr float duration = 5.0f / 60.0f;
    engine::Ref<engine::GameObject> bubble(view.Bubble());
    engine::Ref<engine::CanvasGroup> group(view.View());
    engine::Sequence sequence = engine::Tweens::Sequence();
    sequence.AppendCallback([bubble, group] {
        if (bubble) {
            bubble->SetActive(true);
            bubble->GetTransform().SetLocalScale({0.8f, 0.8f, 1});
        }
        if (group) group->SetAlpha(0);
    });
    sequence.Append(engine::Tweens::Float(0, 1, duration, [group](float alpha) {
        if (group) group->SetAlpha(alpha);
    }));
    sequence.Join(engine::Tweens::Float(0.8f, 1, duration,
                                        [bubble](float scale) {
                                            if (bubble) bubble->GetTransform().SetLocalScale({scale, scale, 1});
                                        })
                      .SetEase(engine::Ease::OutBack));
    sequence.SetDelay(delay);
    sequence.SetLink(view.GetGameObject());
    if (onComplete) sequence.OnComplete(std::move(onComplete));
    return sequence;
}

void TutorialViewFx::PlaceOverWorldPoint(TutorialView& view, engine::RectTransform& element, engine::Vector3 world,
                                         const engine::Camera& camera, const engine::RectTransform* reference) {
    engine::Canvas* canvas = view.Canvas();
    if (!canvas) return;
    if (!reference) reference = canvas->GetGameObject().GetComponent<engine::RectTransform>();
    UIPositionHelper::SetUIElementToWorldPosition(world, element, *canvas, camera, reference);
}

engine::Vector2 TutorialViewFx::ViewportPoint(const engine::Camera& camera, engine::Vector3 world) {
    const engine::Vector2 screen = camera.WorldToScreenPoint(world);
    const engine::Vector2 size = camera.ScreenSize();
    if (size.x <= 0 || size.y <= 0) return {0, 0};
    return {screen.x / size.x, 1 - screen.y / size.y};
}

void TutorialViewFx::CutoutOverBounds(TutorialOverlay& overlay, const engine::Camera& camera, float cameraSize, float aspect,
                                      const TutorialHighlightBounds& bounds) {
    const engine::Vector2 center = ViewportPoint(camera, bounds.center);
    const float width = cameraSize > 0 && aspect > 0 ? bounds.size.x / (2 * cameraSize * aspect) : 0;
    const float height = cameraSize > 0 ? bounds.size.y / (2 * cameraSize) : 0;
    overlay.ConfigureCutout(center, {width, height}, nullptr);
}

}  // namespace parlor
