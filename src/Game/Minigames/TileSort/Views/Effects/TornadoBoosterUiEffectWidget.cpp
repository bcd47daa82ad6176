/*
 * Fades a dark veil in and out behind the shuffle booster's effect. The template builds the veil
 * transparent and stretched over its parent, Init extends it past the safe area, and the two
 * animations then change only its alpha. The appear tween is kept so that a hide can stop it
 * halfway.
 */
#include "Game/Minigames/TileSort/Views/Effects/TornadoBoosterUiEffectWidget.h"

#include <cmath>

#include "Contexts/ContextBase.h"
#include "Services/SafeAreaService/SafeAreaService.h"
#include "Utilities/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace parlor::tilesort {

namespace {

// Both directions share this linear fade, which starts from the image's present alpha.
engine::Tween FadeTo(engine::Image& image, float alpha, float duration) {
    return UiTweens::Fade(image, alpha, duration).SetEase(engine::Ease::Linear);
}

}  // namespace

void TornadoBoosterUiEffectWidget::RegisterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(TemplateKey, [](engine::GameObject& root) {
        root.EnsureRectTransform()->StretchToParent();
        engine::GameObject* overlayObject = root.CreateChild("Overlay");
        engine::RectTransform* rect = overlayObject->EnsureRectTransform();
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        auto* overlay = overlayObject->AddComponent<engine::Image>();
        // Alpha 0 keeps the veil unseen until the appear animation runs.
        overlay->SetColor({0.05f, 0.05f, 0.15f, 0});
        // The veil covers the whole area, so it must not take the taps meant for what lies
        // beneath.
        overlay->SetRaycastTarget(false);
        auto* widget = root.AddComponent<TornadoBoosterUiEffectWidget>();
        widget->_overlay = engine::Ref<engine::Image>(overlay);
        widget->SetAppearDurationInFrames(AppearFrames);
        widget->SetHideDurationInFrames(HideFrames);
    });
}

void TornadoBoosterUiEffectWidget::Init(ContextBase& context) {
    BoosterUiEffectWidget::Init(context);
    _safeAreaService = context.TryGetService<SafeAreaService>();
    engine::Image* overlay = _overlay.Get();
    // Without the safe-area service the veil keeps the container's size.
    if (!overlay || !_safeAreaService) return;
    // The container sits in the safe area; the veil also covers the insets behind it.
    engine::RectTransform* rect = overlay->GetGameObject().EnsureRectTransform();
    // The anchors are stretched, so a negative lower and a positive upper offset enlarge the veil.
    // An inset of 40 gives -40 below or 40 above, whichever sign the service reports.
    rect->SetOffsetMin({0, -std::abs(_safeAreaService->OffsetMin().y)});
    rect->SetOffsetMax({0, std::abs(_safeAreaService->OffsetMax().y)});
}

void TornadoBoosterUiEffectWidget::PlayAppearAnimation() {
    engine::Image* overlay = _overlay.Get();
    if (!overlay) return;
    engine::Color c = overlay->GetColor();
    // Only the alpha is reset, so each appearance starts from clear and keeps the tint.
    c.a = 0;
    overlay->SetColor(c);
    _overlayTween = FadeTo(*overlay, OverlayAlpha, AppearFrames / 60.0f).OnComplete([this] { _overlayTween = {}; });
}

void TornadoBoosterUiEffectWidget::PlayHideAnimation() {
    // An appear still running would go on raising the alpha against the fade-out, so it is stopped
    // first.
    if (_overlayTween.IsActive()) _overlayTween.Kill();
    _overlayTween = {};
    engine::Image* overlay = _overlay.Get();
    if (!overlay) return;
    // Starts from whatever alpha was reached, so hiding midway does not jump to full strength
    // first.
    FadeTo(*overlay, 0, HideFrames / 60.0f);
}

}  // namespace parlor::tilesort
