/*
 * Shows one daily goal with its title, progress bar, icon and reward, and animates fresh progress.
 * Setup passes in a copy of the goal and the progress gained since it was last shown; Refresh
 * draws the earlier value, and AnimateProgress moves the bar up to the current one. Refresh needs
 * the providers that Init looks up to find the goal's config and target. The icon loads on its own
 * and is set later, if the entry still exists.
 */
#include "Ui/Components/DailyGoals/DailyGoalsEntryWidget.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "Contexts/ContextBase.h"
#include "Game/Modules/DailyGoalsEvent/CheatCompleteDailyGoalCommand.h"
#include "Game/Modules/DailyGoalsEvent/CheatResetDailyGoalsProgressCommand.h"
#include "Game/Modules/DailyGoalsEvent/DGECompleteGoalsGoalConfig.h"
#include "Game/Modules/DailyGoalsEvent/DGEDataProvider.h"
#include "Game/Modules/DailyGoalsEvent/DGEGoalConfig.h"
#include "Game/Modules/DailyGoalsEvent/DGEWinLevelGoalConfig.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Services/AssetReference/AssetReferenceService.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/CommandService/CommandService.h"
#include "Ui/Components/Inventory/ResourceDataWidget.h"
#include "Ui/Components/UiButton.h"
#include "Utilities/CountText.h"
#include "Utilities/LabelTweenExtensions.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace parlor {

namespace {

// A tween passes fractions, so the value is rounded to a whole number with halves going to the
// even side: 2.5 shows as 2 and 3.5 as 4.
std::string ProgressLine(double value, std::int32_t target) {
    return CountText::OutOf(LabelTweenExtensions::RoundHalfToEven(value), target);
}

// Null for a missing config, another kind of goal, or a win goal that counts in any mini-game.
// Refresh uses it to decide whether the entry can be tapped, and GetGoalSprite to fall back to the
// game's picture.
const DGEWinLevelGoalConfig* AsOneGameWinGoal(const DGEGoalConfig* config) {
    const auto* win = config ? dynamic_cast<const DGEWinLevelGoalConfig*>(config->Goal.get()) : nullptr;
    return win && !win->AnyMinigame ? win : nullptr;
}

}  // namespace

void DailyGoalsEntryWidget::Setup(std::optional<DGEActiveGoalData> goalData, std::int32_t deltaProgress, bool autoAnimate,
                                  bool showShortTexts) {
    SetParams(std::make_shared<Param>(Param{std::move(goalData), deltaProgress, autoAnimate, showShortTexts}));
}

void DailyGoalsEntryWidget::Init(ContextBase& context) {
    // Optional, unlike the two providers below: without it GetGoalSprite yields nothing and the
    // icon is switched off.
    _assetReferenceService = context.TryGetService<AssetReferenceService>();
    _dgeDataProvider = &context.GetService<DGEDataProvider>();
    _levelProgressionDataProvider = &context.GetService<LevelProgressionDataProvider>();
    if (UiButton* button = _views.ClickButton.Get()) SubscribeButton(*button, [this] { OnClick(); });
    // The debug commands change goals behind the entries' backs.
    if (CommandService* commands = Commands()) {
        // Remembered as a Ref, so Dispose unregisters from the same service and skips this when
        // the service is gone.
        _cheatCommands = commands;
        // Each listener is stored beside its command type, because UnregisterCommand needs both.
        _cheatListeners = {
            {typeid(CheatCompleteDailyGoalCommand),
             CheatCompleteDailyGoalCommandExtensions::RegisterCheatCompleteDailyGoalCommand(
                 *commands, [this](const CheatCompleteDailyGoalCommand::Result&, const CommandContext&) { RefreshFromEvent(); })},
            {typeid(CheatResetDailyGoalsProgressCommand),
             CheatResetDailyGoalsProgressCommandExtensions::RegisterCheatResetDailyGoalsProgressCommand(
                 *commands, [this](const CheatResetDailyGoalsProgressCommand::Result&, const CommandContext&) { RefreshFromEvent(); })}};
    }
}

void DailyGoalsEntryWidget::Dispose() {
    VTWidget::Dispose();
    // The listeners capture this, so they must be taken off the service before the entry goes
    // away.
    if (CommandService* commands = _cheatCommands.Get())
        for (const auto& [type, listener] : _cheatListeners) commands->UnregisterCommand(type, listener);
    // Emptied so that a repeated Dispose has nothing left to unregister.
    _cheatListeners.clear();
}

engine::Task<void> DailyGoalsEntryWidget::Prepare() {
    // Added before the base Prepare is called, so the sprite load is already among the tasks when
    // that runs.
    AddPrepareTask(UpdateGoalSprite());
    return VTWidget::Prepare();
}

void DailyGoalsEntryWidget::OnParamsChanged() { Refresh(); }

// Null covers missing parameters, a missing goal, a call before Init and a failed lookup, so
// callers have a single case to test.
const DGEGoalConfig* DailyGoalsEntryWidget::Config() const {
    const std::shared_ptr<Param>& params = Params();
    if (!params || !params->GoalData || !_dgeDataProvider) return nullptr;
    try {
        return &_dgeDataProvider->GetGoalConfig(*params->GoalData);
    } catch (const std::logic_error&) {
        return nullptr;  // the event ended or its config is gone: nothing to show
    }
}

void DailyGoalsEntryWidget::RefreshFromEvent() {
    const std::shared_ptr<Param>& params = Params();
    if (!params || !params->GoalData) return;
    // The debug commands changed the stored goal behind the entry's back.
    if (_dgeDataProvider)
        for (const DGEActiveGoalData& goal : _dgeDataProvider->GetGoals())
            if (goal.Config.Id() == params->GoalData->Config.Id()) params->GoalData = goal;
    // The goal was replaced inside the existing parameters, without SetParams, so the redraw has
    // to be started here. When no stored goal has the same id, the old copy is drawn again.
    Refresh();
}

void DailyGoalsEntryWidget::Refresh() {
    const std::shared_ptr<Param>& params = Params();
    if (!params || !params->GoalData) return;
    const DGEActiveGoalData& goal = *params->GoalData;
    const DGEGoalConfig* config = Config();

    // Not awaited: the text and bar are drawn now and the icon follows when its sprite has loaded.
    UpdateGoalSprite().Forget();
    if (UiButton* click = _views.ClickButton.Get())
        if (engine::Button* button = click->Button()) button->SetInteractable(AsOneGameWinGoal(config) != nullptr);
    if (engine::Text* title = _views.TitleText.Get()) title->SetText(GetGoalTitle(config, params->ShowShortTexts));
    // Must be set before ShowProgress, which prints the progress against it; without a config it
    // is 0.
    _target = config && _dgeDataProvider ? _dgeDataProvider->GetGoalTarget(*config) : 0;
    if (engine::Slider* bar = _views.ProgressBar.Get()) {
        // The range goes in ahead of the value, so ShowProgress places the value on the new scale.
        bar->SetMinValue(0);
        bar->SetMaxValue(static_cast<float>(_target));
    }
    // Starts from the value before the gain: with a progress of 5 and a delta of 2 the bar shows
    // 3, and AnimateProgress later takes it to 5.
    ShowProgress(static_cast<float>(goal.Progress - params->DeltaProgress));
    // With no gain there is nothing to play, so the completed state is set directly. With a gain
    // but no AutoAnimate, the bar waits at the earlier value until AnimateProgress is called.
    if (params->DeltaProgress < 1) {
        if (engine::Animator* animator = _views.Animator.Get()) animator->SetBool(CompletedName, goal.IsComplete());
    } else if (params->AutoAnimate) {
        AnimateProgress();
    }
    // Without a config the reward widget is left as it was.
    if (ResourceDataWidget* reward = _views.RdWidget.Get(); reward && config) reward->Setup(config->Reward);
}

void DailyGoalsEntryWidget::ShowProgress(float value) {
    // Set without notifying, so the slider's change listeners do not take this for input by the
    // player.
    if (engine::Slider* bar = _views.ProgressBar.Get()) bar->SetValueWithoutNotify(value);
    if (engine::Text* text = _views.ProgressText.Get()) text->SetText(ProgressLine(value, _target));
}

engine::Sequence DailyGoalsEntryWidget::AnimateProgress(std::function<void(DailyGoalsEntryWidget&)> spawnRewards) {
    engine::Sequence sequence = engine::Tweens::Sequence();
    sequence.SetLink(GetGameObject());
    const std::shared_ptr<Param>& params = Params();
    engine::Slider* bar = _views.ProgressBar.Get();
    // An empty sequence is still a valid result, so the caller need not test for null;
    // spawnRewards is not run in that case.
    if (!params || !params->GoalData || !bar) return sequence;
    // The tween's callbacks may run after the entry or the bar is gone, so they hold Refs and
    // check them each time.
    engine::Ref<DailyGoalsEntryWidget> self(this);
    engine::Ref<engine::Slider> barRef(bar);
    // The start value is read from the bar itself, so the fill continues from what ShowProgress
    // put there.
    engine::Tween fill = engine::Tweens::To([barRef] { return barRef ? barRef->Value() : 0.0f; },
                                            [barRef](float value) {
                                                if (engine::Slider* slider = barRef.Get()) slider->SetValueWithoutNotify(value);
                                            },
                                            static_cast<float>(params->GoalData->Progress), ProgressSeconds);
    // The text follows the slider, not a count of its own. On the way from 3 to 5, a slider at 4.6
    // already prints 5.
    fill.SetTarget(*bar).OnUpdate([self, barRef] {
        DailyGoalsEntryWidget* entry = self.Get();
        engine::Slider* slider = barRef.Get();
        if (!entry || !slider) return;
        if (engine::Text* text = entry->_views.ProgressText.Get()) text->SetText(ProgressLine(slider->Value(), entry->_target));
    });
    sequence.Append(fill);
    // Completion is judged now, while the sequence is built; the appended callback then runs only
    // after the fill has ended.
    if (params->GoalData->IsComplete() && _views.Animator)
        sequence.AppendCallback([self, spawnRewards = std::move(spawnRewards)] {
            DailyGoalsEntryWidget* entry = self.Get();
            engine::Animator* animator = entry ? entry->_views.Animator.Get() : nullptr;
            if (!animator) return;
            // The bool keeps the completed state, as in Refresh, while the trigger is fired only
            // here, at the end of an animated gain.
            animator->SetBool(CompletedName, true);
            animator->SetTrigger(CompleteName);
            if (spawnRewards) spawnRewards(*entry);
        });
    return sequence;
}

// An amount of 3 tied to one game gives "Win 3 levels in" and the game's name; the short form, an
// any-game goal or a game without a config gives "Win 3 levels". A null config passes through both
// casts as null and ends in the empty title.
std::string DailyGoalsEntryWidget::GetGoalTitle(const DGEGoalConfig* config, bool shortText) const {
    const AbstractDGEGoalConfig* goal = config ? config->Goal.get() : nullptr;
    if (const auto* win = dynamic_cast<const DGEWinLevelGoalConfig*>(goal)) {
        const std::string amount = std::to_string(win->Amount);
        MinigameConfig* game = nullptr;
        if (!win->AnyMinigame && !shortText && _levelProgressionDataProvider &&
            _levelProgressionDataProvider->TryGetConfigForMinigame(win->MinigameType, game))
            return "Win " + amount + " levels in " + GetGameDisplayName(win->MinigameType);
        return "Win " + amount + " levels";
    }
    if (const auto* complete = dynamic_cast<const DGECompleteGoalsGoalConfig*>(goal))
        return complete->AllGoals ? "Complete all daily goals" : "Complete " + std::to_string(complete->GoalsToComplete) + " daily goals";
    return "";
}

// Falls back to the name of the enum value when the progression data has no config for the game.
std::string DailyGoalsEntryWidget::GetGameDisplayName(MiniGameType gameType) const {
    MinigameConfig* game = nullptr;
    if (_levelProgressionDataProvider && _levelProgressionDataProvider->TryGetConfigForMinigame(gameType, game) && game)
        return game->Name;
    return std::string(MiniGameTypeName(gameType));
}

// The goal's own sprite comes first, then the small picture of the game for a win goal tied to one
// game. An empty result tells ShowGoalSprite to switch the icon off.
engine::Task<std::optional<std::string>> DailyGoalsEntryWidget::GetGoalSprite(const DGEGoalConfig* config) {
    if (!config || !_assetReferenceService) co_return std::nullopt;
    VTSpriteReference sprite;
    MinigameConfig* game = nullptr;
    if (config->Goal && !AbstractVTAssetReference::IsNullEquivalent(&config->Goal->GoalSprite))
        sprite = config->Goal->GoalSprite;
    else if (const DGEWinLevelGoalConfig* win = AsOneGameWinGoal(config);
             win && _levelProgressionDataProvider && _levelProgressionDataProvider->TryGetConfigForMinigame(win->MinigameType, game) && game)
        sprite = game->GameSpriteSmallRef;
    else
        co_return std::nullopt;
    engine::Task<std::string> loading = _assetReferenceService->LoadSpriteAsync(sprite);
    co_return co_await loading;
}

// Hands over a Ref instead of this, because the coroutine may resume after the entry has been
// destroyed.
engine::Task<void> DailyGoalsEntryWidget::UpdateGoalSprite() { return ShowGoalSprite(engine::Ref<DailyGoalsEntryWidget>(this)); }

engine::Task<void> DailyGoalsEntryWidget::ShowGoalSprite(engine::Ref<DailyGoalsEntryWidget> self) {
    DailyGoalsEntryWidget* entry = self.Get();
    if (!entry) co_return;
    engine::Task<std::optional<std::string>> loading = entry->GetGoalSprite(entry->Config());
    std::optional<std::string> sprite = co_await loading;
    // Looked up again after the wait: the pointer from before it may no longer be valid.
    entry = self.Get();
    engine::Image* icon = entry ? entry->_views.GameIcon.Get() : nullptr;
    if (!icon) co_return;
    // Without a sprite the image is disabled, so it does not go on showing an earlier goal's
    // picture.
    icon->SetEnabled(sprite.has_value());
    if (sprite) icon->SetSprite(*sprite);
}

void DailyGoalsEntryWidget::SetRuntimeSubId(const std::string& id) {
    if (AutomatedInteractionId* automation = _views.AutomationId.Get()) automation->SetRuntimeSubId(id);
}

}  // namespace parlor
