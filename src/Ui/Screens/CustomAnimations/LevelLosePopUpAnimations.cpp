/*
 * Opens the lose popup with a sequence for banner and overlay and a separate tween for the button.
 * SetViews records the resting values and moves the parts to their starting places; Animate brings
 * them to rest. Closing uses a sequence with no tweens, just to deliver the callback.
 */
#include "Ui/Screens/CustomAnimations/LevelLosePopUpAnimations.h"

#include "Utilities/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace parlor {

void LevelLosePopUpAnimations::SetViews(engine::RectTransform* rootContainer, engine::RectTransform* banner,
                                        engine::RectTransform* button, engine::Graphic* overlay) {
    _rootContainer = rootContainer;
    _banner = banner;
    _button = button;
    _overlay = overlay;
    PlaceBannerAbove();
    if (overlay) {
        _initialOverlayAlpha = overlay->GetColor().a;
        UiTweens::SetAlpha(*overlay, 0);
    }
    if (button) {
        // The resting height is kept before the button is lowered by its own height, since the
        // rise needs it as its target.
        _initialButtonY = button->AnchoredPosition().y;
        button->SetAnchoredPosition({button->AnchoredPosition().x, -button->Size().y});
    }
}

// Half the sum of both heights: a root of 1920 and a banner of 300 give 1110. With centred anchor
// and pivot, the banner's lower edge is then at 960, just on the root's top edge.
void LevelLosePopUpAnimations::PlaceBannerAbove() {
    engine::RectTransform* banner = _banner.Get();
    engine::RectTransform* rootContainer = _rootContainer.Get();
    if (banner && rootContainer)
        banner->SetAnchoredPosition({banner->AnchoredPosition().x, (rootContainer->Size().y + banner->Size().y) * 0.5f});
}

engine::Tween LevelLosePopUpAnimations::Animate(engine::CanvasGroup& canvasGroup, bool isOpening, float,
                                                std::function<void()> onComplete) {
    engine::Sequence sequence = engine::Tweens::Sequence();
    if (isOpening) {
        // Again from above: a template's root has its screen's size only once it is shown.
        PlaceBannerAbove();
        if (engine::RectTransform* banner = _banner.Get())
            sequence.Insert(0, UiTweens::AnchorPosY(*banner, _endPosOy, 10 / 60.0f).SetEase(engine::Ease::OutQuad));
        if (engine::Graphic* overlay = _overlay.Get()) sequence.Insert(0, UiTweens::Fade(*overlay, _initialOverlayAlpha, 10 / 60.0f));
        if (engine::RectTransform* button = _button.Get()) {
            // Not inserted in the sequence, so completion does not wait for it. It starts after 4
            // frames and lasts 6, which ends it level with the 10-frame banner drop.
            engine::Tween rise = UiTweens::AnchorPosY(*button, _initialButtonY, 0.1f).SetEase(engine::Ease::OutQuad);
            rise.SetDelay(4 / 60.0f).SetUpdate(true);
        }
    }
    engine::CanvasGroup* group = &canvasGroup;
    sequence.OnComplete([group, isOpening, onComplete = std::move(onComplete)] {
        // Closing leaves the group's interactable state as it was.
        if (isOpening) group->SetInteractable(true);
        if (onComplete) onComplete();
    });
    sequence.SetLink(GetGameObject());
    return sequence;
}

}  // namespace parlor
