#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Core/MiniGameType.h"
#include "Game/Modules/DailyGoalsEvent/DGEActiveGoalData.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace parlor {

class AssetReferenceService;
class AutomatedInteractionId;
class CommandService;
class DGEDataProvider;
class DGEGoalConfig;
class LevelProgressionDataProvider;
class ResourceDataWidget;
class UiButton;

struct DailyGoalsEntryWidgetParam {
    // None for an entry made empty.
    std::optional<DGEActiveGoalData> GoalData;
    // How much of the goal's progress is new and still to be animated.
    std::int32_t DeltaProgress = 0;
    bool AutoAnimate = false;
    // The title without the mini-game's name.
    bool ShowShortTexts = false;
};

// One goal of the daily-goals event: its icon, a title from the goal's kind, a bar with
// "progress/target", the reward and the completed look.
class DailyGoalsEntryWidget : public VTWidget<DailyGoalsEntryWidgetParam> {
public:
    using Param = DailyGoalsEntryWidgetParam;
    static constexpr float ProgressSeconds = 0.8f;
    static constexpr const char* CompletedName = "Completed";
    static constexpr const char* CompleteName = "Complete";

    struct Views {
        engine::Ref<ResourceDataWidget> RdWidget;
        engine::Ref<engine::Image> GameIcon;
        engine::Ref<engine::Text> TitleText;
        engine::Ref<engine::Text> ProgressText;
        engine::Ref<engine::Slider> ProgressBar;
        engine::Ref<engine::Animator> Animator;  // optional
        engine::Ref<engine::GameObject> CollectedCheckMark;
        engine::Ref<::parlor::AutomatedInteractionId> AutomationId;
        engine::Ref<UiButton> ClickButton;  // optional
    };
    // Set by the object template.
    void SetViews(Views views) { _views = std::move(views); }
    const Views& GetViews() const { return _views; }

    void Setup(std::optional<DGEActiveGoalData> goalData, std::int32_t deltaProgress, bool autoAnimate, bool showShortTexts);
    engine::Task<void> Prepare() override;

    // The bar climbs to the goal's progress; a goal complete by then fires "Complete" and hands
    // the entry to `spawnRewards` (both only with an animator).
    engine::Sequence AnimateProgress(std::function<void(DailyGoalsEntryWidget&)> spawnRewards = {});

    // The goal's config; null without goal data.
    const DGEGoalConfig* Config() const;
    std::string GetGoalTitle(const DGEGoalConfig* config, bool shortText) const;
    std::string GetGameDisplayName(MiniGameType gameType) const;
    // The icon's sprite key; none when the goal names no sprite and is not one game's.
    engine::Task<std::optional<std::string>> GetGoalSprite(const DGEGoalConfig* config);
    engine::Task<void> UpdateGoalSprite();
    void SetRuntimeSubId(const std::string& id);

    engine::Signal<DailyGoalsEntryWidget&> Clicked;

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override;
    void Dispose() override;

private:
    void OnClick() { Clicked.Emit(*this); }
    void Refresh();
    void RefreshFromEvent();
    void ShowProgress(float value);
    static engine::Task<void> ShowGoalSprite(engine::Ref<DailyGoalsEntryWidget> self);

    Views _views;
    AssetReferenceService* _assetReferenceService = nullptr;
    DGEDataProvider* _dgeDataProvider = nullptr;
    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
    std::int32_t _target = 0;
    // One listener per debug command class: the reset's result type is shared with every
    // command without parameters.
    engine::Ref<CommandService> _cheatCommands;
    std::vector<std::pair<std::type_index, std::uint64_t>> _cheatListeners;
};

}  // namespace parlor
