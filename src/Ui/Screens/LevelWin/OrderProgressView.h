#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace parlor {

// The order's progress bar: a bar inside a full-width container, with "{0}/{1}" beside it.
class OrderProgressView : public engine::Component {
public:
    static constexpr float DefaultMinProgressWidth = 60;

    OrderProgressView() { _receivesUpdates = false; }
    void SetViews(engine::RectTransform* container, engine::RectTransform* progress, engine::Text* text);
    void SetMinProgressWidth(float width) { _minProgressWidth = width; }

    // Text and bar at once.
    void Configure(int completed, int total);
    // Replaces a running fill; the text changes as the fill starts.
    engine::Tween AnimateProgress(int completed, int total);
    void SetText(int completed, int total);
    // 0 below one step, else at least the minimum width; never wider than the container.
    float CalculateWidth(int completed, int total) const;

    engine::RectTransform* Progress() const { return _progress.Get(); }
    engine::Text* ProgressText() const { return _progressText.Get(); }

private:
    engine::Ref<engine::RectTransform> _progressContainer;
    engine::Ref<engine::RectTransform> _progress;
    float _minProgressWidth = DefaultMinProgressWidth;
    engine::Ref<engine::Text> _progressText;
    engine::Tween _current;
};

}  // namespace parlor
