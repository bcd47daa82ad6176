/*
 * Lays out the bubble and its overlay, fills them from one parameter set and slides the bubble in
 * and out. Setup packs its arguments into a Param for SetParams, and OnParamsChanged applies them
 * to the parts. Init has to see the bubble at its resting place, because the y it stores is where
 * AppearAnimation ends. Both animations go through SlideAndFade and Play, which keeps the running
 * tween in _tween so that HideAnimation can stop it.
 */
#include "Ui/Components/BoosterConfirmationUiWidget.h"

#include <cmath>

#include "Contexts/ContextBase.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/SafeAreaService/SafeAreaService.h"
#include "Ui/Components/UiButton.h"
#include "Utilities/UiTweens.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace parlor {

void BoosterConfirmationUiWidget::RegisterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(TemplateKey, [](engine::GameObject& root) {
        auto* rootRect = root.EnsureRectTransform();
        rootRect->SetAnchors({0, 0}, {1, 1});
        rootRect->SetSizeDelta({0, 0});
        auto* widget = root.AddComponent<BoosterConfirmationUiWidget>();
        Parts parts;
        engine::GameObject* overlay = root.CreateChild("Overlay");
        auto* overlayRect = overlay->EnsureRectTransform();
        overlayRect->SetAnchors({0, 0}, {1, 1});
        overlayRect->SetSizeDelta({0, 0});
        parts.overlay = overlay->AddComponent<engine::Image>();
        // Alpha starts at 0, so the overlay stays invisible until AppearAnimation fades it to
        // FinalOpacity.
        parts.overlay->SetColor({0.05f, 0.03f, 0.1f, 0});
        // The board's items under it are what the player picks: the dimmer takes no taps.
        parts.overlay->SetRaycastTarget(false);

        // The bubble hangs from the top edge.
        engine::GameObject* bubble = root.CreateChild("Bubble");
        // Anchor and pivot both sit at the top centre, so y runs from the parent's top edge to the
        // bubble's top edge. At y -260 the 300 high bubble covers 260 to 560 units below that
        // edge; HiddenPosition relies on the same pivot.
        parts.bubbleContainer = bubble->EnsureRectTransform();
        parts.bubbleContainer->SetAnchors({0.5f, 1}, {0.5f, 1});
        parts.bubbleContainer->SetPivot({0.5f, 1});
        parts.bubbleContainer->SetSizeDelta({960, 300});
        parts.bubbleContainer->SetAnchoredPosition({0, -260});
        auto* panel = bubble->AddComponent<engine::Image>();
        panel->SetSprite("panel");
        panel->SetType(engine::ImageMode::Sliced);
        panel->SetColor({0.97f, 0.95f, 0.9f, 1});
        engine::GameObject* icon = PopUpLayout::Box(*bubble, "Icon", {-340, 0}, {180, 180});
        parts.image = icon->AddComponent<engine::Image>();
        parts.image->SetRaycastTarget(false);
        parts.description = PopUpLayout::Label(*bubble, "Description", 44, 0, 520);
        parts.description->GetGameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition({40, 0});
        parts.closeButton = PopUpLayout::Button(*bubble, "Close", CloseButtonId, "X", {400, 80}, PopUpLayout::Decline,
                                                {110, 110});
        widget->SetParts(parts);
    });
}

// The parts are kept as Ref, so each later use asks Get and skips a part that is absent.
void BoosterConfirmationUiWidget::SetParts(const Parts& parts) {
    _overlay = parts.overlay;
    _bubbleContainer = parts.bubbleContainer;
    _description = parts.description;
    _image = parts.image;
    _closeButton = parts.closeButton;
}

// The button travels as a raw pointer and OnParamsChanged adds a component to it, so it must still
// exist when the parameters are applied.
void BoosterConfirmationUiWidget::Setup(std::string icon, std::string description, engine::GameObject* button,
                                        bool hasOverlay, std::function<void()> closeCallback) {
    auto params = std::make_shared<Param>();
    params->Icon = std::move(icon);
    params->Description = std::move(description);
    params->Button = button;
    params->HasOverlay = hasOverlay;
    params->CloseCallback = std::move(closeCallback);
    SetParams(std::move(params));
}

void BoosterConfirmationUiWidget::Init(ContextBase& context) {
    if (UiButton* button = _closeButton.Get()) SubscribeButton(*button, [this] { OnButtonClicked(); });
    _safeAreaService = &context.GetService<SafeAreaService>();
    // Read before an animation has moved the bubble; with the template's layout this is -260.
    if (engine::RectTransform* bubble = _bubbleContainer.Get()) _bubbleInitialPosition = bubble->AnchoredPosition().y;
}

void BoosterConfirmationUiWidget::OnParamsChanged() {
    const Param* params = Params().get();
    // Comes before the null check, so clearing the parameters also takes the canvas off the
    // button, and a second Setup does not leave the earlier button raised.
    RemoveAddedCanvas();
    if (!params) return;
    // Without an overlay nothing dims the button, so it needs no canvas of its own.
    if (params->HasOverlay && params->Button) {
        auto* canvas = params->Button->AddComponent<engine::Canvas>();
        // The sorting order counts only once the nested canvas overrides its parent's sorting;
        // then it lifts the button over the overlay.
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(ButtonSortingOrder);
        _addedCanvas = canvas;
    }
    if (engine::Image* overlay = _overlay.Get()) overlay->GetGameObject().SetActive(params->HasOverlay);
    if (engine::Text* text = _description.Get()) text->SetText(params->Description);
    if (engine::Image* image = _image.Get()) image->SetSprite(params->Icon);
    // The service is set by Init; without it the overlay keeps its size and _safeAreaTop is left
    // as it was.
    if (params->HasOverlay && _safeAreaService) {
        // The overlay reaches under the unsafe margins too.
        if (engine::Image* overlay = _overlay.Get())
            if (auto* rect = overlay->GetGameObject().GetComponent<engine::RectTransform>()) {
                // Only the size of each inset matters, so the sign is dropped. A lower offset of
                // 34 and an upper one of -90 give the overlay offsets of -34 and 90, which push it
                // past its parent at both ends.
                const float bottom = std::abs(_safeAreaService->OffsetMin().y);
                const float top = std::abs(_safeAreaService->OffsetMax().y);
                rect->SetOffsetMin({rect->OffsetMin().x, -bottom});
                rect->SetOffsetMax({rect->OffsetMax().x, top});
                // HiddenPosition adds this, so that the hidden bubble clears the top inset as
                // well.
                _safeAreaTop = top;
            }
    }
}

void BoosterConfirmationUiWidget::RemoveAddedCanvas() {
    if (engine::Canvas* canvas = _addedCanvas.Get()) GetEngine().Destroy(canvas);
    _addedCanvas = nullptr;
}

void BoosterConfirmationUiWidget::Dispose() {
    // The canvas sits on the booster button, not on this widget's own object, so it would stay
    // behind if it were not removed here.
    RemoveAddedCanvas();
    VTWidget::Dispose();
}

void BoosterConfirmationUiWidget::OnButtonClicked() {
    if (const Param* params = Params().get(); params && params->CloseCallback) params->CloseCallback();
}

float BoosterConfirmationUiWidget::HiddenPosition() const {
    const engine::RectTransform* bubble = _bubbleContainer.Get();
    // With the top pivot, a y equal to the bubble's height puts its lower edge exactly on the
    // parent's top edge. A height of 300 gives 300, and a top inset of 90 raises that to 390.
    return (bubble ? bubble->SizeDelta().y : 0) + _safeAreaTop;
}

float BoosterConfirmationUiWidget::OverlayAlpha() const {
    const engine::Image* overlay = _overlay.Get();
    return overlay ? overlay->GetColor().a : 0;
}

void BoosterConfirmationUiWidget::SetOverlayAlpha(float alpha) {
    if (engine::Image* overlay = _overlay.Get()) {
        engine::Color color = overlay->GetColor();
        color.a = alpha;
        overlay->SetColor(color);
    }
}

engine::Task<void> BoosterConfirmationUiWidget::Play(engine::Tween tween) {
    // The link ties the tween to the widget's object, and the callback below holds a Ref instead
    // of this, since the widget may be gone before the tween ends.
    tween.SetLink(GetGameObject());
    tween.OnComplete([self = engine::Ref<BoosterConfirmationUiWidget>(this)] {
        if (BoosterConfirmationUiWidget* alive = self.Get()) alive->_tween = {};
    });
    // Stored before the wait, so HideAnimation can reach the tween while this coroutine is
    // suspended.
    _tween = tween;
    co_await tween.AwaitCompletion();
}

engine::Task<void> BoosterConfirmationUiWidget::AppearAnimation() {
    engine::RectTransform* bubble = _bubbleContainer.Get();
    if (!bubble) return engine::Task<void>::CompletedTask();
    // The bubble rests in view until now, so it jumps to the hidden place first; only y changes.
    // The overlay is reset in the same way, which lets the animation be played again from any
    // state.
    bubble->SetAnchoredPosition({bubble->AnchoredPosition().x, HiddenPosition()});
    if (const Param* params = Params().get(); params && params->HasOverlay) SetOverlayAlpha(0);
    return SlideAndFade(_bubbleInitialPosition, engine::Ease::OutBack, FinalOpacity, engine::Ease::InQuad, AppearSeconds);
}

engine::Task<void> BoosterConfirmationUiWidget::HideAnimation() {
    // An appear still under way would fight the hide over the bubble's y. Once it is stopped, the
    // slide starts from wherever the bubble is.
    _tween.Kill();
    return SlideAndFade(HiddenPosition(), engine::Ease::InBack, 0.0f, engine::Ease::OutQuad, HideSeconds);
}

// The bubble slides to `y`; with an overlay, the overlay fades to `alpha` alongside.
engine::Task<void> BoosterConfirmationUiWidget::SlideAndFade(float y, engine::Ease slideEase, float alpha, engine::Ease fadeEase, float seconds) {
    engine::RectTransform* bubble = _bubbleContainer.Get();
    // A finished task lets a caller that awaits the animation go straight on.
    if (!bubble) return engine::Task<void>::CompletedTask();
    engine::Sequence sequence = engine::Tweens::Sequence();
    // Joined tweens start together and share the same duration, so slide and fade end at the same
    // moment.
    sequence.Join(UiTweens::AnchorPosY(*bubble, y, seconds).SetEase(slideEase));
    const Param* params = Params().get();
    if (engine::Image* overlay = _overlay.Get(); overlay && params && params->HasOverlay)
        sequence.Join(UiTweens::Fade(*overlay, alpha, seconds).SetEase(fadeEase));
    return Play(sequence);
}

}  // namespace parlor
