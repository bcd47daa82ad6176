/*
 * Shows an order's progress as a text and a bar, whose width is a share of its container.
 * Configure sets both at once, while AnimateProgress moves the bar over a quarter of a second.
 */
#include "Ui/Screens/LevelWin/OrderProgressView.h"

#include <algorithm>
#include <string>

#include "Utilities/CountText.h"
#include "Utilities/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace parlor {

void OrderProgressView::SetViews(engine::RectTransform* container, engine::RectTransform* progress, engine::Text* text) {
    _progressContainer = container;
    _progress = progress;
    _progressText = text;
}

float OrderProgressView::CalculateWidth(int completed, int total) const {
    const float full = _progressContainer ? _progressContainer->Size().x : 0.0f;
    if (completed < 1 || total <= 0) return 0;
    // In a 330 wide container, 2 of 5 gives 132. Small shares are raised to the minimum width, and
    // the cap comes last so the bar never exceeds its container.
    const float width = std::max(_minProgressWidth, static_cast<float>(completed) / static_cast<float>(total) * full);
    return std::min(width, full);
}

void OrderProgressView::SetText(int completed, int total) {
    if (engine::Text* text = _progressText.Get()) text->SetText(CountText::OutOf(completed, total));
}

void OrderProgressView::Configure(int completed, int total) {
    SetText(completed, total);
    if (engine::RectTransform* bar = _progress.Get()) bar->SetSizeDelta({CalculateWidth(completed, total), bar->SizeDelta().y});
}

engine::Tween OrderProgressView::AnimateProgress(int completed, int total) {
    // Stops the running tween first, or two would set the same width.
    _current.Kill();
    engine::RectTransform* bar = _progress.Get();
    if (!bar) return {};
    // The callbacks use this view, so the tween is linked to its game object.
    _current = UiTweens::SizeDelta(*bar, {CalculateWidth(completed, total), bar->SizeDelta().y}, 15 / 60.0f)
                   .OnStart([this, completed, total] { SetText(completed, total); })
                   .OnComplete([this] { _current = {}; })
                   .SetLink(GetGameObject());
    return _current;
}

}  // namespace parlor
