/*
 * Builds one sequence per opening or closing: the content slide and the overlay fade start
 * together, and an opening then holds before it completes. SetViews has to come first, as it
 * records the alpha that the opening fades back to.
 */
#include "Ui/Screens/CustomAnimations/LevelGoalsPopUpAnimation.h"

#include "Utilities/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace parlor {

void LevelGoalsPopUpAnimation::SetViews(engine::RectTransform* content, engine::RectTransform* banner, engine::Graphic* overlay) {
    _content = content;
    _banner = banner;
    _overlay = overlay;
    if (overlay) {
        // Read before the clearing below, which would otherwise leave 0 as the fade's target.
        _initialOverlayAlpha = overlay->GetColor().a;
        UiTweens::SetAlpha(*overlay, 0);
    }
}

engine::Tween LevelGoalsPopUpAnimation::Animate(engine::CanvasGroup& canvasGroup, bool isOpening, float durationInFrames,
                                                std::function<void()> onComplete) {
    engine::Sequence sequence = engine::Tweens::Sequence();
    const float slide = durationInFrames / 60.0f;
    if (engine::RectTransform* content = _content.Get()) {
        // Half the joint height of content and banner: 600 and 200 give 400, so opening slides
        // from 400 to 0 and closing from 0 to -400.
        const float d = (content->Size().y + (_banner ? _banner->Size().y : 0.0f)) * 0.5f;
        content->SetAnchoredPosition({content->AnchoredPosition().x, isOpening ? d : 0.0f});
        sequence.Insert(0, UiTweens::AnchorPosY(*content, isOpening ? 0.0f : -d, slide)
                               .SetEase(isOpening ? engine::Ease::OutQuad : engine::Ease::InQuad));
    }
    if (engine::Graphic* overlay = _overlay.Get())
        sequence.Insert(0, UiTweens::Fade(*overlay, isOpening ? _initialOverlayAlpha : 0.0f, OverlayFadeFrames / 60.0f));
    // The hold is part of the sequence, so the group becomes interactable and the callback runs
    // only after it, about 1.17 s later.
    if (isOpening) sequence.AppendInterval(HoldFrames / 60.0f);
    engine::CanvasGroup* group = &canvasGroup;
    engine::GameObject* self = &GetGameObject();
    sequence.OnComplete([group, self, isOpening, onComplete = std::move(onComplete)] {
        group->SetInteractable(isOpening);
        // The object is already inactive when the closing callback runs.
        if (!isOpening) self->SetActive(false);
        if (onComplete) onComplete();
    });
    sequence.SetLink(GetGameObject());
    return sequence;
}

}  // namespace parlor
