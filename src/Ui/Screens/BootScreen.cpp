/*
 * Runs the loading label as one endlessly looping tween sequence, started when the screen begins
 * to show and killed once its hide has completed.
 */
#include "Ui/Screens/BootScreen.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace parlor {

void BootScreen::SetLoadingTexts(std::vector<std::string> texts, float delaySeconds) {
    _loadingTexts = std::move(texts);
    _loadingTextsDelay = delaySeconds;
}

void BootScreen::StartLoadingTexts() {
    // Ends the previous cycle before the empty check, so starting with no texts also leaves
    // nothing running.
    StopLoadingTexts();
    if (_loadingTexts.empty()) return;
    _loadingTextTween = engine::Tweens::Sequence();
    for (const std::string& text : _loadingTexts) {
        // Each step keeps its own copy of the text, so replacing the list mid-cycle takes effect
        // from the next start.
        _loadingTextTween.AppendCallback([this, text] {
            if (engine::Text* label = _loadingText.Get()) label->SetText(text);
        });
        _loadingTextTween.AppendInterval(_loadingTextsDelay);
    }
    _loadingTextTween.SetLoops(-1);
    _loadingTextTween.SetLink(GetGameObject());
}

void BootScreen::StopLoadingTexts() { _loadingTextTween.Kill(); }

void BootScreen::OnShowStart() {
    ScreenBase::OnShowStart();
    StartLoadingTexts();
}

void BootScreen::OnWindowHideCompleted() {
    ScreenBase::OnWindowHideCompleted();
    StopLoadingTexts();
}

}  // namespace parlor
