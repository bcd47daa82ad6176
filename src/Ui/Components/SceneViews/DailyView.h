#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class RectTransform;
class Slider;
class TemplateRegistry;
}  // namespace engine

namespace parlor {

// The daily-progress panel: day markers with the current day lit, a progress bar with its
// completed mark, particles, and the points flying items aim at. Its callers pass the numbers.
class DailyView : public engine::Component {
public:
    static constexpr const char* TemplateKey = "Widgets/DailyView";
    static constexpr int Days = 7;
    static constexpr float AnimateSeconds = 0.25f;
    static void RegisterTemplate(engine::TemplateRegistry& templates);

    DailyView() { _receivesUpdates = false; }

    // Marker i is lit exactly when i is `currentDay`.
    void SetDay(int currentDay);
    // A fill of at least the least progress; none (and no completed mark) at about zero.
    void SetProgress(float progress);
    // A pending target for AnimateProgressChange; below zero means none.
    void SetAnimateTo(float value) { _animateTo = value; }
    // Tweens the bar to the pending target once, then clears it; nothing without one.
    void AnimateProgressChange();
    void OnProgressChanged();
    void SetCompleted(bool completed);
    // Shows or hides the progress; animated, it completes a moment later.
    engine::Task<void> Show(bool isEnabled, bool animated);

    engine::Slider* ProgressBar() const { return _progressBar.Get(); }
    bool IsFillShown() const;
    bool IsCompletedShown() const;
    bool IsDayLit(int day) const;
    engine::RectTransform* FlyToPoint() const { return _flyToPoint.Get(); }

    float _minProgress = 0.1f;
    engine::Ref<engine::GameObject> _dailyProgressContainer;
    engine::Ref<engine::RectTransform> _dailyProgressFlyTo;
    engine::Ref<engine::Slider> _progressBar;
    engine::Ref<engine::RectTransform> _progressFill;
    engine::Ref<engine::GameObject> _completed;
    engine::Ref<engine::RectTransform> _flyToPoint;
    engine::Ref<engine::RectTransform> _tooltipPoint;
    engine::Ref<engine::GameObject> _particles;
    std::vector<engine::Ref<engine::GameObject>> _days;

private:
    void UpdateCompleted();

    float _animateTo = -1;
    engine::Tween _progressTween;
};

}  // namespace parlor
