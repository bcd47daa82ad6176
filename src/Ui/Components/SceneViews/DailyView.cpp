/*
 * Builds a row of day markers above a progress bar and keeps the bar's value, its fill and the
 * completed mark in step. SetProgress applies a value at once, while SetAnimateTo only stores a
 * target that AnimateProgressChange later uses up in a tween. For a visible fill both take the
 * completed state from the bar's value, not from the number passed in.
 */
#include "Ui/Components/SceneViews/DailyView.h"

#include <algorithm>
#include <string>

#include "Ui/PopUps/PopUpLayout.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace parlor {

namespace {

// Progress up to this value counts as zero, so a rounding remainder isn't raised to the least
// visible fill.
constexpr float FillShownEpsilon = 0.001f;

}  // namespace

void DailyView::RegisterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(TemplateKey, [](engine::GameObject& root) {
        root.EnsureRectTransform()->SetSizeDelta({820, 260});
        auto* view = root.AddComponent<DailyView>();
        for (int day = 0; day < Days; ++day) {
            // Markers stand 110 apart around the centre: day 0 at -330, day 3 at 0 and day 6 at
            // 330.
            const float x = -330.0f + 110.0f * static_cast<float>(day);
            // The circle stays visible as the unlit state; SetDay switches only the star laid over
            // it.
            PopUpLayout::Picture(root, "DayMarker", "circle", {x, 70}, {80, 80}, {0.8f, 0.78f, 0.75f, 1});
            engine::Image* lit = PopUpLayout::Picture(root, ("Day" + std::to_string(day + 1)).c_str(), "star", {x, 70}, {90, 90},
                                                      {1, 0.78f, 0.2f, 1});
            view->_days.emplace_back(&lit->GetGameObject());
        }
        engine::GameObject* container = PopUpLayout::Box(root, "Progress", {0, -60}, {760, 60});
        view->_dailyProgressContainer = container;
        const PopUpLayout::ProgressBarParts bar =
            PopUpLayout::ProgressBar(*container, "Bar", {0, 0}, {760, 60}, {0.3f, 0.7f, 0.35f, 1});
        view->_progressBar = bar.bar;
        view->_progressFill = bar.fill;
        view->_completed = &PopUpLayout::Picture(*container, "Completed", "check", {400, 0}, {80, 80}, {0.3f, 0.7f, 0.35f, 1})->GetGameObject();
        view->_flyToPoint = PopUpLayout::Box(*container, "FlyTo", {400, 0}, {10, 10})->GetComponent<engine::RectTransform>();
        // Both references share one box, so moving it moves the target for either.
        view->_dailyProgressFlyTo = view->_flyToPoint;
        view->_tooltipPoint = PopUpLayout::Box(root, "Tooltip", {0, 120}, {10, 10})->GetComponent<engine::RectTransform>();
        view->_particles = PopUpLayout::Box(*container, "Particles", {0, 0}, {760, 60});
        view->_particles->SetActive(false);
        view->SetProgress(0);
    });
}

void DailyView::SetDay(int currentDay) {
    // A day outside the list, such as -1, matches no index and turns every marker off.
    for (std::size_t i = 0; i < _days.size(); ++i)
        if (engine::GameObject* marker = _days[i].Get()) marker->SetActive(static_cast<int>(i) == currentDay);
}

void DailyView::SetProgress(float progress) {
    engine::Slider* bar = _progressBar.Get();
    const bool shown = progress > FillShownEpsilon;
    if (engine::RectTransform* fill = _progressFill.Get()) fill->GetGameObject().SetActive(shown);
    if (!shown) {
        SetCompleted(false);
        return;
    }
    // A small but visible progress is raised to the minimum: with the default of 0.1, 0.02 shows
    // as 0.1 and 0.5 stays 0.5.
    if (bar) bar->SetValue(std::max(progress, _minProgress));
    UpdateCompleted();
}

void DailyView::AnimateProgressChange() {
    if (_animateTo < 0) return;
    // The floor is the same as in SetProgress, so a target of 0.04 ends at 0.1.
    const float target = std::max(_animateTo, _minProgress);
    _animateTo = -1;
    engine::Slider* bar = _progressBar.Get();
    if (!bar) return;
    // An earlier SetProgress near zero may have hidden the fill, and the tween would then move a
    // bar with nothing to see.
    if (engine::RectTransform* fill = _progressFill.Get()) fill->GetGameObject().SetActive(true);
    // The tween's callbacks run after this method has returned, so they hold references and check
    // them on each use instead of trusting raw pointers.
    engine::Ref<engine::Slider> ref(bar);
    engine::Ref<DailyView> self(this);
    // Two running tweens would write to the same slider, so the earlier one goes first.
    _progressTween.Kill();
    _progressTween = engine::Tweens::To([ref] { return ref ? ref->Value() : 0.0f; },
                                        [ref](float value) {
                                            if (ref) ref->SetValue(value);
                                        },
                                        target, AnimateSeconds)
                         .OnComplete([self] {
                             // The mark is judged again only at the end, when the bar has reached
                             // its target.
                             if (self) self->UpdateCompleted();
                         });
    _progressTween.SetLink(GetGameObject());
}

void DailyView::OnProgressChanged() {
    if (engine::GameObject* particles = _particles.Get()) particles->SetActive(true);
}

void DailyView::SetCompleted(bool completed) {
    if (engine::GameObject* mark = _completed.Get()) mark->SetActive(completed);
}

void DailyView::UpdateCompleted() {
    const engine::Slider* bar = _progressBar.Get();
    // A bar at 0.99 is not complete, and neither is a view without a bar.
    SetCompleted(bar && bar->Value() >= 1.0f);
}

engine::Task<void> DailyView::Show(bool isEnabled, bool animated) {
    if (engine::GameObject* container = _dailyProgressContainer.Get()) container->SetActive(isEnabled);
    // The container has already been switched by now, and nothing in the view is touched after the
    // delay. Without animation the task finishes without waiting.
    if (animated) co_await engine::Delay(0.1);
}

bool DailyView::IsFillShown() const {
    const engine::RectTransform* fill = _progressFill.Get();
    return fill && fill->GetGameObject().ActiveSelf();
}

bool DailyView::IsCompletedShown() const {
    const engine::GameObject* mark = _completed.Get();
    return mark && mark->ActiveSelf();
}

bool DailyView::IsDayLit(int day) const {
    // The negative check comes before the cast, which would turn -1 into a huge index.
    if (day < 0 || static_cast<std::size_t>(day) >= _days.size()) return false;
    const engine::GameObject* marker = _days[static_cast<std::size_t>(day)].Get();
    return marker && marker->ActiveSelf();
}

}  // namespace parlor
