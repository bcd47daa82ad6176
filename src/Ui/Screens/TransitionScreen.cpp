/*
 * Shows and hides the curtain by its canvas group's alpha and its object's active state, at once
 * or with a fade. EnableView keeps the two in step, and one tween member holds the current fade.
 * Missing parts are tolerated throughout.
 */
#include "Ui/Screens/TransitionScreen.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace parlor {

void TransitionScreen::SetParts(engine::CanvasGroup* canvasGroup, engine::Image* icon, engine::Text* descText) {
    _canvasGroup = canvasGroup;
    _icon = icon;
    _descText = descText;
}

void TransitionScreen::Configure(const std::string& iconSprite, const std::string& desc) {
    if (engine::Image* icon = _icon.Get()) icon->SetSprite(iconSprite);
    if (engine::Text* text = _descText.Get()) text->SetText(desc);
}

void TransitionScreen::EnableView(bool isEnabled, bool animated) {
    // The old fade goes first: a hide still running would otherwise fight over the alpha and, at
    // its end, deactivate a curtain that has just been shown again.
    _tween.Kill();
    const float target = isEnabled ? 1.0f : 0.0f;
    engine::CanvasGroup* group = _canvasGroup.Get();
    // A curtain on its way out lets taps through to the scene it uncovers.
    if (group) group->SetBlocksRaycasts(isEnabled);
    // Without a canvas group there is nothing to fade, so an animated call also switches at once.
    if (!animated || !group) {
        if (group) group->SetAlpha(target);
        GetGameObject().SetActive(isEnabled);
        return;
    }
    if (isEnabled) GetGameObject().SetActive(true);
    // The fade restarts from the far end whatever the alpha was: showing runs from 0 to 1, hiding
    // from 1 to 0. A hide that interrupts a show at 0.4 therefore jumps to 1 first.
    group->SetAlpha(1.0f - target);
    engine::Ref<engine::CanvasGroup> fading(group);
    _tween = engine::Tweens::To([fading] { return fading ? fading->Alpha() : 0.0f; },
                                [fading](float alpha) {
                                    if (fading) fading.Get()->SetAlpha(alpha);
                                },
                                target, FadeSeconds);
    _tween.SetLink(GetGameObject());
    // The object stays active until the hide has finished, as the fade has to remain visible.
    if (!isEnabled) _tween.OnComplete([this] { GetGameObject().SetActive(false); });
}

float TransitionScreen::Alpha() const {
    const engine::CanvasGroup* group = _canvasGroup.Get();
    return group ? group->Alpha() : 0.0f;
}

std::string TransitionScreen::IconSprite() const {
    const engine::Image* icon = _icon.Get();
    return icon ? icon->Sprite() : std::string();
}

std::string TransitionScreen::Description() const {
    const engine::Text* text = _descText.Get();
    return text ? text->GetText() : std::string();
}

}  // namespace parlor
