/*
 * Builds the tweens that show or hide a screen and guarantees that whoever asked for an animation
 * hears of its end. Animate ends whatever is running, sets the starting look, builds the tween for
 * the chosen type and keeps it together with a shared PendingEnd. A fade, scale or slide that
 * plays out ends through FinishOf, while StopCurrentAnimation and CompleteCurrentAnimation work on
 * the stored pair. Since all of them share one PendingEnd, which empties itself when run, the
 * first to arrive delivers the callback and later ones do nothing.
 */
#include "Services/UiManagerService/ScreenAnimator.h"

#include "Services/UiManagerService/CustomAnimationComponent.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace parlor {

namespace {

// The tween is given only its end value and reads the current alpha through the getter, so Fade,
// Scale and SlideUp set the starting alpha before they come here.
engine::Tween AlphaTween(engine::CanvasGroup& group, float end, float duration) {
    engine::CanvasGroup* target = &group;  // the tween dies with its target
    return engine::Tweens::To([target] { return target->Alpha(); }, [target](float alpha) { target->SetAlpha(alpha); },
                              end, duration)
        .SetTarget(group)
        .SetEase(engine::Ease::OutCubic);
}

}  // namespace

void ScreenAnimator::SetCanvasGroup(engine::CanvasGroup* canvasGroup) { _canvasGroup = canvasGroup; }

void ScreenAnimator::SetContent(engine::RectTransform* content) {
    _content = content;
    // Scale opens to and closes from this size, so it has to be read while the content is at rest.
    if (content) _originalScale = content->LocalScale();
}

void ScreenAnimator::SetCustomAnimator(CustomAnimationComponent* customAnimator) { _customAnimator = customAnimator; }

// Records the resting scale before an animation can change it; read after an opening had begun,
// the shrunken start size would pass for the normal one.
void ScreenAnimator::Awake() {
    if (!_canvasGroup) _canvasGroup = GetGameObject().GetOrAddComponent<engine::CanvasGroup>();
    _originalScale = AnimatedTransform().LocalScale();
}

engine::Transform& ScreenAnimator::AnimatedTransform() const {
    if (engine::RectTransform* content = _content.Get()) return *content;
    return GetTransform();
}

void ScreenAnimator::Animate(std::optional<WindowAnimationType> typeOpt, bool isOpening, std::optional<float> durationOpt,
                             std::function<void()> onComplete, bool setActiveState) {
    // Runs the previous animation's onComplete within this call, before any state of the new one
    // is set up.
    StopCurrentAnimation();
    const WindowAnimationType type = typeOpt.value_or(_animationType);
    const float duration = durationOpt.value_or(_animationDuration);
    if (setActiveState) GetGameObject().SetActive(true);
    if (!_canvasGroup) _canvasGroup = GetGameObject().GetOrAddComponent<engine::CanvasGroup>();
    engine::CanvasGroup& group = *_canvasGroup;
    // Set before the tween starts: an opening screen catches input from its first frame, a closing
    // one lets it through at once.
    group.SetBlocksRaycasts(isOpening);

    // Shared by the tween's callback and _pendingEnd, so the callback can be delivered from either
    // side but only once.
    auto end = std::make_shared<PendingEnd>();
    end->callback = std::move(onComplete);
    engine::Tween tween;
    switch (type) {
        case WindowAnimationType::Fade:
            tween = Fade(group, isOpening, duration).OnComplete(FinishOf(end, isOpening, setActiveState));
            break;
        case WindowAnimationType::Scale:
            tween = Scale(group, isOpening, duration).OnComplete(FinishOf(end, isOpening, setActiveState));
            break;
        case WindowAnimationType::SlideUp:
            // The slide needs a rect's height and anchored position; a plain transform has
            // neither, so it fades instead.
            if (auto* rect = dynamic_cast<engine::RectTransform*>(&AnimatedTransform())) {
                tween = SlideUp(group, *rect, isOpening, duration).OnComplete(FinishOf(end, isOpening, setActiveState));
            } else {
                tween = Fade(group, isOpening, duration).OnComplete(FinishOf(end, isOpening, setActiveState));
            }
            break;
        case WindowAnimationType::Custom:
            // The custom animation calls the end itself; a fall-back fade finishes as Fade does.
            if (_customAnimator) {
                // The custom tween may not be tied to this object: its end is dropped once we are gone.
                engine::Ref<ScreenAnimator> self(this);
                tween = CustomAnimation(group, isOpening, duration, [end, self] {
                    if (self) end->Run();
                }, setActiveState);
            } else {
                tween = Fade(group, isOpening, duration).OnComplete(FinishOf(end, isOpening, setActiveState));
            }
            break;
        // No tween is made: the end state is set and onComplete runs before Animate returns, with
        // nothing stored as the running animation.
        case WindowAnimationType::None:
        default:
            group.SetAlpha(isOpening ? 1.0f : 0.0f);
            group.SetBlocksRaycasts(isOpening);
            if (!isOpening && setActiveState) GetGameObject().SetActive(false);
            end->Run();
            return;
    }
    _currentAnimation = tween;
    _pendingEnd = std::move(end);
}

engine::Tween ScreenAnimator::CustomAnimation(engine::CanvasGroup& canvasGroup, bool isOpening, float duration,
                                              std::function<void()> onComplete, bool /*setActiveState*/) {
    if (CustomAnimationComponent* custom = _customAnimator.Get())
        return custom->Animate(canvasGroup, isOpening, duration, std::move(onComplete));
    return Fade(canvasGroup, isOpening, duration).OnComplete(std::move(onComplete));
}

// Both members are moved to locals and cleared before the callback runs, so a callback that calls
// Animate again does not have its new animation wiped. Kill(false) neither jumps to the end values
// nor raises the tween's completion, which is why the PendingEnd is run by hand. FinishOf is
// skipped, so the object's active state stays as it was.
void ScreenAnimator::StopCurrentAnimation() {
    engine::Tween tween = _currentAnimation;
    std::shared_ptr<PendingEnd> end = std::move(_pendingEnd);
    _currentAnimation = {};
    _pendingEnd.reset();
    tween.Kill(false);
    if (end) end->Run();
}

// Completing the tween normally runs FinishOf, which clears _pendingEnd. Comparing with the local
// copy tells whether that happened; if the callback has already started another animation,
// _pendingEnd holds a different object and is left alone.
void ScreenAnimator::CompleteCurrentAnimation() {
    engine::Tween tween = _currentAnimation;
    std::shared_ptr<PendingEnd> end = _pendingEnd;
    tween.Complete();
    // A custom animation that did not report its end is ended here.
    if (end && _pendingEnd == end) {
        _currentAnimation = {};
        _pendingEnd.reset();
        end->Run();
    }
}

// Does nothing while there is no canvas group. It does not stop a running tween, which would go on
// writing its own alpha.
void ScreenAnimator::SetVisible(bool visible) {
    if (!_canvasGroup) return;
    _canvasGroup->SetAlpha(visible ? 1.0f : 0.0f);
    _canvasGroup->SetBlocksRaycasts(visible);
}

std::function<void()> ScreenAnimator::FinishOf(std::shared_ptr<PendingEnd> end, bool isOpening, bool setActiveState) {
    // Linked to the animator's object, so it never runs after the object is gone.
    return [this, end = std::move(end), isOpening, setActiveState] {
        // Cleared before the callback runs, so that it finds no animation in progress and may
        // start the next one. The comparison keeps a late end from clearing a newer animation's
        // state.
        if (_pendingEnd == end) {
            _pendingEnd.reset();
            _currentAnimation = {};
        }
        if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetInteractable(isOpening);
        if (!isOpening && setActiveState) GetGameObject().SetActive(false);
        // Comes last: the callback sees the finished state, and the animator is not touched after
        // it.
        end->Run();
    };
}

// Starts from the full opposite value, not from the present alpha: opening after a close that was
// stopped at 0.4 starts again at 0.
engine::Tween ScreenAnimator::Fade(engine::CanvasGroup& group, bool isOpening, float duration) {
    group.SetAlpha(isOpening ? 0.0f : 1.0f);
    return AlphaTween(group, isOpening ? 1.0f : 0.0f, duration).SetLink(GetGameObject());
}

// With the default minimum of 0.7 and a resting scale of 1, opening grows from 0.7 to 1, running
// slightly past 1 before it settles, and closing goes from 1 to 0.7. The alpha tween is joined, so
// both run over the same time.
engine::Tween ScreenAnimator::Scale(engine::CanvasGroup& group, bool isOpening, float duration) {
    engine::Transform& target = AnimatedTransform();
    group.SetAlpha(isOpening ? 0.0f : 1.0f);
    target.SetLocalScale(isOpening ? _minScale : _originalScale);
    engine::Tween scale = engine::Tweens::ScaleLocal(target, isOpening ? _originalScale : _minScale, duration)
                              .SetEase(engine::Ease::OutBack);
    engine::Sequence sequence = engine::Tweens::Sequence();
    sequence.Append(scale).Join(AlphaTween(group, isOpening ? 1.0f : 0.0f, duration));
    sequence.SetLink(GetGameObject());
    return sequence;
}

// The resting position is y = 0, whatever y the rect had before; x is kept because setY rereads
// the position at each step. For a height of 800, opening moves y from 400 to 0 and closing from 0
// to 400.
engine::Tween ScreenAnimator::SlideUp(engine::CanvasGroup& group, engine::RectTransform& target, bool isOpening,
                                      float duration) {
    const float height = target.GetRect().height;
    engine::RectTransform* rect = &target;
    auto setY = [rect](float y) {
        engine::Vector2 position = rect->AnchoredPosition();
        position.y = y;
        rect->SetAnchoredPosition(position);
    };
    auto getY = [rect] { return rect->AnchoredPosition().y; };
    setY(isOpening ? height / 2 : 0.0f);
    group.SetAlpha(isOpening ? 0.0f : 1.0f);
    engine::Tween move = engine::Tweens::To(getY, setY, isOpening ? 0.0f : height / 2, duration)
                             .SetTarget(target)
                             .SetEase(isOpening ? engine::Ease::OutBack : engine::Ease::InBack);
    engine::Sequence sequence = engine::Tweens::Sequence();
    sequence.Append(move);
    if (isOpening) {
        sequence.Join(AlphaTween(group, 1.0f, duration));
    } else {
        // The fade fills the last fifth of the close: with a duration of 0.3 s, alpha stays at 1
        // until 0.24 s and reaches 0 at 0.3 s, together with the move.
        sequence.Insert(duration * 0.8f, AlphaTween(group, 0.0f, duration * 0.2f));
    }
    sequence.SetLink(GetGameObject());
    return sequence;
}

}  // namespace parlor
