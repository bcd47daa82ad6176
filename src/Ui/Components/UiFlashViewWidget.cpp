/*
 * Fades a canvas group up and down with one tween sequence held in _anim. Setup only gives the
 * widget base an empty parameter object; the flash itself starts with AnimateFlash.
 */
#include "Ui/Components/UiFlashViewWidget.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace parlor {

void UiFlashViewWidget::Setup() { SetParams(std::make_shared<VoidType>()); }

void UiFlashViewWidget::AnimateFlash() {
    _anim.Kill(false);
    engine::Ref<engine::CanvasGroup> flash = _flash;
    // Both lambdas test the reference at each call, so a missing group reads as 0 and is not
    // written.
    auto alpha = [flash] { return flash ? flash->Alpha() : 0.0f; };
    auto setAlpha = [flash](float value) {
        if (flash) flash->SetAlpha(value);
    };
    engine::Sequence sequence = engine::Tweens::Sequence();
    sequence.Append(engine::Tweens::To(alpha, setAlpha, 1, FlashStepSeconds).SetEase(engine::Ease::OutSine));
    sequence.Append(engine::Tweens::To(alpha, setAlpha, 0, FlashStepSeconds).SetEase(engine::Ease::OutSine));
    // Dropping the finished sequence leaves IsFlashing nothing to report.
    sequence.OnComplete([this] { _anim = {}; });
    sequence.SetLink(GetGameObject());
    _anim = sequence;
}

void UiFlashViewWidget::SetFlash(engine::CanvasGroup* flash) { _flash = flash; }

}  // namespace parlor
