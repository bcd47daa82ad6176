/*
 * Animates a tutorial view's alpha and bubble scale, and does the arithmetic that puts UI over
 * world points and inside the safe area. No state is kept here: the animating methods return their
 * tween for the caller to hold or kill, and link it to the view's object. Their callbacks test
 * their references on each run, since an object may be gone before the tween ends. A bubble is
 * placed first and fitted afterwards, because the fit corrects the position it finds.
 */
#include "Game/Core/Tutorial/TutorialViewFx.h"

#include <algorithm>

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
        // With no group to animate, the completion still runs, at once and before this returns, so
        // a caller that moves on from it is not left waiting.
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
    // About 0.083 seconds: five frames at 60 a second.
    constexpr float duration = 5.0f / 60.0f;
    engine::Ref<engine::GameObject> bubble(view.Bubble());
    engine::Ref<engine::CanvasGroup> group(view.View());
    engine::Sequence sequence = engine::Tweens::Sequence();
    // The starting state is set inside the sequence, so nothing changes until the delay has
    // passed. A caller that wants the view unseen meanwhile clears the alpha itself, as
    // ShowGameStateTutorial does.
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
    // Joined, so the scale runs beside the fade and not after it; OutBack takes it slightly past 1
    // before it settles.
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

namespace {

// The shift that brings [low, low + size] inside [min, max]; to `min` when it cannot fit.
float ShiftInto(float low, float size, float min, float max) {
    // For the range 24 to 976, a span of 200 starting at 900 ends at 1100 and gets -124; one
    // starting at -10 gets 34. The size test stands here so that a span too large for the range
    // lines up with `min` and is not pushed below it.
    if (low < min || size > max - min) return min - low;
    if (low + size > max) return max - (low + size);
    return 0;
}

}  // namespace

void TutorialViewFx::FitBubbleInSafeArea(TutorialView& view) {
    engine::GameObject* bubble = view.Bubble();
    engine::RectTransform* rect = bubble ? bubble->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    // Measured in the parent's (the safe area's) own units, at the bubble's resting scale of 1.
    const engine::Rect area = rect->ParentRect();
    const float margin = view.bubbleMargin;
    // An area 700 wide with margins of 24 cuts an 820 bubble to 652. The outer max stops the width
    // going negative when the margins alone exceed the area.
    const float width = std::max(0.0f, std::min(view.PreferredBubbleWidth(), area.width - 2 * margin));
    // Applied before the rectangle is read below, since the shift depends on the final width.
    rect->SetSizeWithCurrentAnchors(0, width);

    const engine::Vector2 at = rect->LocalPosition().XY();
    const engine::Rect own = rect->GetRect();
    // `own.x` and `own.y` lead from the pivot to the low edges, so the sums are edges in the
    // parent's units whatever the pivot, which differs between Top and Bottom bubbles.
    const engine::Vector2 shift{ShiftInto(at.x + own.x, own.width, area.x + margin, area.x + area.width - margin),
                                ShiftInto(at.y + own.y, own.height, area.y + margin, area.y + area.height - margin)};
    rect->SetAnchoredPosition(rect->AnchoredPosition() + shift);

    // The arrows stay on the bubble, as near their point as its rounded ends allow.
    const float reach = std::max(0.0f, own.width * 0.5f - 60);
    for (engine::GameObject* arrow : {view.BubbleUpArrow(), view.BubbleDownArrow()}) {
        auto* arrowRect = arrow ? arrow->GetComponent<engine::RectTransform>() : nullptr;
        if (!arrowRect || arrow->Parent() != bubble) continue;
        const engine::Vector2 p = arrowRect->AnchoredPosition();
        // A bubble moved 50 to the right has its arrows moved 50 to the left, which keeps them
        // over the original point. A 652-wide bubble has a reach of 266, and a larger shift stops
        // there.
        arrowRect->SetAnchoredPosition({std::clamp(-shift.x, -reach, reach), p.y});
    }
}

engine::Vector2 TutorialViewFx::ViewportPoint(const engine::Camera& camera, engine::Vector3 world) {
    const engine::Vector2 screen = camera.WorldToScreenPoint(world);
    const engine::Vector2 size = camera.ScreenSize();
    // Guards the divisions below while the camera has no screen size; the result is then the
    // bottom left corner.
    if (size.x <= 0 || size.y <= 0) return {0, 0};
    // Screen y counts down from the top and the viewport's counts up, hence the flip: 250 on a
    // screen 1000 tall becomes 0.75.
    return {screen.x / size.x, 1 - screen.y / size.y};
}

void TutorialViewFx::CutoutOverBounds(TutorialOverlay& overlay, const engine::Camera& camera, float cameraSize, float aspect,
                                      const TutorialHighlightBounds& bounds) {
    const engine::Vector2 center = ViewportPoint(camera, bounds.center);
    // `cameraSize` is half the visible height in world units. At size 5 and aspect 0.5 the camera
    // sees 5 by 10, so a box of 1 by 2 gives a hole of 0.2 by 0.2. A size or aspect of zero gives
    // an empty extent and no division by zero.
    const float width = cameraSize > 0 && aspect > 0 ? bounds.size.x / (2 * cameraSize * aspect) : 0;
    const float height = cameraSize > 0 ? bounds.size.y / (2 * cameraSize) : 0;
    overlay.ConfigureCutout(center, {width, height}, nullptr);
}

}  // namespace parlor
