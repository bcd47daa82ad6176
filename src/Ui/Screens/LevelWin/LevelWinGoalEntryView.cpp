/*
 * Builds daily-goal entries in code and plays the progress one win added to them. SetupEntry turns
 * the goal into a title, a target and a before/after pair, and shows the "before" state.
 * AnimateProgress then moves the bar to the "after" state, where the count, the tick and the
 * reward callback follow together. The templates differ only in backing colour, and the data
 * services are optional: without them an entry falls back to a generic title and a target of 1.
 */
#include "Ui/Screens/LevelWin/LevelWinGoalEntryView.h"

#include <algorithm>

#include "Contexts/ContextBase.h"
#include "Game/Modules/DailyGoalsEvent/DGECompleteGoalsGoalConfig.h"
#include "Game/Modules/DailyGoalsEvent/DGEDataProvider.h"
#include "Game/Modules/DailyGoalsEvent/DGEGoalConfig.h"
#include "Game/Modules/DailyGoalsEvent/DGEWinLevelGoalConfig.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace parlor {

namespace {

constexpr engine::Color Cream{0.97f, 0.95f, 0.9f, 1};
constexpr engine::Color Gold{1.0f, 0.85f, 0.45f, 1};
constexpr engine::Color Track{0.82f, 0.8f, 0.86f, 1};
constexpr engine::Color Fill{0.3f, 0.7f, 0.35f, 1};

// The view is added before its parts exist and gets them through SetViews at the end, so a new
// part must be both created here and passed in Views.
void Build(engine::GameObject& root, engine::Color backing) {
    engine::RectTransform* rect = root.EnsureRectTransform();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta({270, 180});
    auto* view = root.AddComponent<LevelWinGoalEntryView>();
    auto* back = root.AddComponent<engine::Image>();
    back->SetSprite("rounded_rect");
    back->SetType(engine::ImageMode::Sliced);
    back->SetColor(backing);
    back->SetRaycastTarget(false);
    LevelWinGoalEntryView::Views views;
    views.Title = PopUpLayout::Label(root, "Goal", 34, 45, 250);
    views.Progress = PopUpLayout::ProgressBar(root, "Bar", {0, -15}, {220, 28}, Fill, Track).bar;
    views.Count = PopUpLayout::Label(root, "Count", 32, -58, 160);
    views.Tick = &PopUpLayout::Picture(root, "Tick", "check", {105, 60}, {56, 56}, Fill)->GetGameObject();
    view->SetViews(views);
}

}  // namespace

void LevelWinGoalEntryView::RegisterTemplates(engine::TemplateRegistry& templates, const std::string& entryKey,
                                              const std::string& uniqueEntryKey) {
    templates.Register(entryKey, [](engine::GameObject& root) { Build(root, Cream); });
    templates.Register(uniqueEntryKey, [](engine::GameObject& root) { Build(root, Gold); });
}

void LevelWinGoalEntryView::SetViews(const Views& views) {
    _title = views.Title;
    _count = views.Count;
    _progress = views.Progress;
    _tick = views.Tick;
}

void LevelWinGoalEntryView::Init(ContextBase& context) {
    _dgeDataProvider = context.TryGetService<DGEDataProvider>();
    _levelProgressionDataProvider = context.TryGetService<LevelProgressionDataProvider>();
}

// The goal's concrete type picks the sentence; a null or unknown goal gives plain "Goal". The
// short form affects only win goals, while goals about completing goals choose singular or plural
// by target: "Complete 1 goal", "Complete 3 goals".
std::string LevelWinGoalEntryView::GoalText(const DGEGoalConfig& config, std::int32_t target, bool shortText,
                                            const std::string& gameName) {
    const std::string count = std::to_string(target);
    if (const auto* win = dynamic_cast<const DGEWinLevelGoalConfig*>(config.Goal.get())) {
        if (win->AnyMinigame) return "Win " + count + (shortText ? " levels" : " levels of any game");
        return "Win " + count + (shortText ? " " : " levels of ") + gameName;
    }
    if (dynamic_cast<const DGECompleteGoalsGoalConfig*>(config.Goal.get()))
        return "Complete " + count + (target == 1 ? " goal" : " goals");
    return "Goal";
}

void LevelWinGoalEntryView::SetupEntry(const DGEActiveGoalData& goal, std::int32_t deltaProgress, bool autoAnimate,
                                       bool showShortTexts) {
    _isComplete = goal.IsComplete();
    std::string title = "Goal";
    _target = 1;
    if (_dgeDataProvider) {
        const DGEGoalConfig& config = _dgeDataProvider->GetGoalConfig(goal);
        // At least 1, which keeps the bar's range non-empty and the bounds of the clamps below in
        // order.
        _target = std::max(1, _dgeDataProvider->GetGoalTarget(config));
        std::string gameName;
        // The name stays empty unless the goal is about winning levels and the game's config is
        // found.
        if (const auto* win = dynamic_cast<const DGEWinLevelGoalConfig*>(config.Goal.get()); win && _levelProgressionDataProvider)
            if (const MinigameConfig* game = _levelProgressionDataProvider->GetMinigameConfig(win->MinigameType)) gameName = game->Name;
        title = GoalText(config, _target, showShortTexts, gameName);
    }
    _after = std::clamp(goal.Progress, 0, _target);
    // The win's steps are taken off the unclamped progress: progress 5, target 3 and 3 steps give
    // 3 after and 2 before. With progress 2 and 5 steps the start is held at 0.
    _before = std::clamp(goal.Progress - deltaProgress, 0, _after);
    if (engine::Text* text = _title.Get()) text->SetText(title);
    // The range is set before Show puts a value on the bar, so that value is measured against this
    // goal's target and not an earlier one.
    if (engine::Slider* slider = _progress.Get()) slider->SetMaxValue(static_cast<float>(_target));
    if (engine::GameObject* tick = _tick.Get()) tick->SetActive(false);
    Show(_before);
    // Played this way, a completed goal still gets its tick but no reward callback runs.
    if (autoAnimate) AnimateProgress(nullptr);
}

void LevelWinGoalEntryView::Show(std::int32_t progress) {
    if (engine::Slider* slider = _progress.Get()) slider->SetValueWithoutNotify(static_cast<float>(progress));
    if (engine::Text* text = _count.Get()) text->SetText(std::to_string(progress) + "/" + std::to_string(_target));
}

// Returns a reference, so the empty fallback is static and outlives the call.
const std::string& LevelWinGoalEntryView::CountText() const {
    static const std::string none;
    return _count ? _count->GetText() : none;
}

void LevelWinGoalEntryView::AnimateProgress(std::function<void()> onRewardSpawn) {
    engine::Slider* slider = _progress.Get();
    engine::Ref<LevelWinGoalEntryView> self(this);
    // Holds a Ref instead of `this`, so a completion that comes after the view is gone does
    // nothing. Show comes first: it settles the bar and updates the count, which keeps its old
    // number while the bar moves.
    auto finish = [self, onRewardSpawn = std::move(onRewardSpawn)] {
        LevelWinGoalEntryView* view = self.Get();
        if (!view) return;
        view->Show(view->_after);
        if (engine::GameObject* tick = view->_tick.Get()) tick->SetActive(view->_isComplete);
        if (view->_isComplete && onRewardSpawn) onRewardSpawn();
    };
    // With no bar to animate, the end state and the reward come at once, before this call returns.
    if (!slider) {
        finish();
        return;
    }
    engine::Tweens::To([slider] { return slider->Value(); }, [slider](float value) { slider->SetValueWithoutNotify(value); },
                       static_cast<float>(_after), ProgressSeconds)
        .SetTarget(*slider)
        .SetLink(GetGameObject())
        .OnComplete(std::move(finish));
}

}  // namespace parlor
