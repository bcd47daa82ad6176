/*
 * Joins the darkening's fade with the entrance or exit tween that the level or order overlay
 * supplies, so the callback waits for both. Which overlay leaves is decided at closing time by
 * whether the level overlay is still active.
 */
#include "Ui/Screens/CustomAnimations/LevelWinPopUpAnimation.h"

#include "Ui/Screens/LevelWin/LevelWinLevelOverlay.h"
#include "Ui/Screens/LevelWin/LevelWinOrderOverlay.h"
#include "Utilities/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace parlor {

void LevelWinPopUpAnimation::SetViews(engine::Graphic* overlay, LevelWinLevelOverlay* level, LevelWinOrderOverlay* order) {
    _overlay = overlay;
    _level = level;
    _order = order;
}

engine::Tween LevelWinPopUpAnimation::Animate(engine::CanvasGroup& canvasGroup, bool isOpening, float,
                                              std::function<void()> onComplete) {
    engine::Sequence sequence = engine::Tweens::Sequence();
    engine::Graphic* overlay = _overlay.Get();
    if (isOpening) {
        canvasGroup.SetAlpha(1);
        if (overlay) {
            UiTweens::SetAlpha(*overlay, 0);
            sequence.Insert(0, UiTweens::Fade(*overlay, OverlayAlpha, 11 / 60.0f));
        }
        // An entrance that returns no active tween is left out, and the fade alone sets the
        // length.
        if (LevelWinLevelOverlay* level = _level.Get())
            if (engine::Tween appear = level->Appear(); appear.IsActive()) sequence.Insert(0, appear);
    } else {
        LevelWinLevelOverlay* level = _level.Get();
        // Picks both the exit and the fade time: 10 frames (about 0.17 s) with the level overlay,
        // 15 (0.25 s) without it.
        const bool levelShown = level && level->GetGameObject().ActiveSelf();
        if (overlay)
            sequence.Insert(0, UiTweens::Fade(*overlay, 0, (levelShown ? 10 : 15) / 60.0f).SetEase(engine::Ease::OutQuad));
        engine::Tween overlayExit;
        if (levelShown)
            overlayExit = level->Disappear();
        else if (LevelWinOrderOverlay* order = _order.Get())
            overlayExit = order->Disappear();
        // The tween stays empty when neither overlay is there, and then only the fade, if there is
        // one, plays.
        if (overlayExit.IsActive()) sequence.Insert(0, overlayExit);
    }
    // Completion just passes the callback on; the group's interactable state and the object's
    // active state are not changed here.
    sequence.OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
    sequence.SetLink(GetGameObject());
    return sequence;
}

}  // namespace parlor
