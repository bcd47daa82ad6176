/*
 * Shows a level number on a play button and fires an animator trigger as its entrance. Setup
 * stores the callback and level index as parameters; OnParamsChanged turns the index into text,
 * while the click handler from Init reads the callback at each tap.
 */
#include "Ui/Components/PlayMinigame/PlayMinigameButtonVariationWidget.h"

#include <string>

#include "Ui/Components/UiButton.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"

namespace parlor {

int PlayMinigameButtonVariationWidget::Appear() {
    // The hash is computed on the first call and kept for later ones.
    static const int id = engine::Animator::StringToHash(AppearTrigger);
    return id;
}

void PlayMinigameButtonVariationWidget::SetViews(UiButton* button, engine::Animator* animator, engine::Text* levelNumberText) {
    _button = button;
    _animator = animator;
    _levelNumberText = levelNumberText;
}

void PlayMinigameButtonVariationWidget::Setup(std::function<void()> buttonClicked, std::int32_t levelIndex) {
    auto params = std::make_shared<Param>();
    params->ButtonClicked = std::move(buttonClicked);
    params->LevelIndex = levelIndex;
    SetParams(std::move(params));
}

void PlayMinigameButtonVariationWidget::Init(ContextBase&) {
    if (UiButton* button = _button.Get())
        SubscribeButton(*button, [this] {
            if (Params() && Params()->ButtonClicked) Params()->ButtonClicked();
        });
}

void PlayMinigameButtonVariationWidget::OnParamsChanged() {
    if (!Params()) return;
    // The index is widened to 64 bits before adding one, so the largest 32-bit index cannot
    // overflow: 0 gives "Level 1" and 2147483647 gives "Level 2147483648".
    if (engine::Text* text = _levelNumberText.Get()) text->SetText("Level " + std::to_string(std::int64_t{Params()->LevelIndex} + 1));
}

void PlayMinigameButtonVariationWidget::OnShow() { PlayAppearAnimation(); }

void PlayMinigameButtonVariationWidget::PlayAppearAnimation() {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(Appear());
}

}  // namespace parlor
