#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Modules/DailyGoalsEvent/DGEActiveGoalData.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "Vantor/VTTimestamp.h"
#include "engine/async/CancellationToken.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace parlor {

class DailyGoalsEntryWidget;
class DGEDataProvider;
class IAnalyticsService;
class IDateService;
class IPrefabFactoryService;
class ITimerService;
class ITutorialWidget;
class MultiGameplayMainMenuScreen;
class PersonalEventsService;

struct DailyGoalsMainMenuWidgetParam {
    MultiGameplayMainMenuScreen* MainMenuScreen = nullptr;
};

// The Daily goals tab's page: the event's unique goal in its own slot, the other goals in a list
// below, and the time left; a message instead while the player is in no daily-goals event. Each
// visit asks to join the next event. A goal that asks for wins of one game opens its start popup.
class DailyGoalsMainMenuWidget : public VTWidget<DailyGoalsMainMenuWidgetParam> {
public:
    using Param = DailyGoalsMainMenuWidgetParam;
    static constexpr const char* TimerId = "MainMenuEventTimer";
    static constexpr const char* NoUniqueGoalTitle = "DailyGoalsWithoutUniqueGoal";
    static constexpr const char* NoUniqueGoalMessage = "The daily-goals event has no unique goal";

    struct Views {
        Prefab<DailyGoalsEntryWidget> EntryPrefab;
        Prefab<DailyGoalsEntryWidget> UniqueEntryPrefab;
        engine::Ref<engine::GameObject> UniqueEntryContainer;
        engine::Ref<engine::GameObject> EntriesContainer;
        engine::Ref<engine::Text> RefreshTimerText;
        engine::Ref<engine::Text> EventNotRunningText;
    };
    // Set by the object template.
    void SetViews(Views views) { _views = std::move(views); }
    const Views& GetViews() const { return _views; }
    // The menu's tutorial, held while the entries change; the page also finds it in its screen.
    void SetTutorialWidget(ITutorialWidget* tutorialWidget) { _tutorialWidget = tutorialWidget; }

    void Setup(MultiGameplayMainMenuScreen* mainMenuScreen);
    void Refresh();
    void RefreshTimer();
    void OnEventTimerTick(VTTimestamp::Ticks remaining);
    // Rebuilds the entries; the newest call decides what shows.
    void RefreshGoals();
    void EntryClicked(DailyGoalsEntryWidget& entry);

    DailyGoalsEntryWidget* UniqueEntry() const { return _spawnedUniqueEntry.Get(); }
    // Every list entry made so far, shown or not.
    std::vector<DailyGoalsEntryWidget*> Entries() const;
    // How many refreshes ended with an error.
    int FailedRefreshes() const { return _failedRefreshes; }

protected:
    void Init(ContextBase& context) override;
    void OnShow() override;
    void OnParamsChanged() override {}
    void Dispose() override;

private:
    static engine::Task<void> RefreshGoalsAsync(engine::Ref<DailyGoalsMainMenuWidget> self, engine::CancellationToken token);
    static engine::Task<void> SpawnUniqueEntry(engine::Ref<DailyGoalsMainMenuWidget> self, std::optional<DGEActiveGoalData> goal,
                                               engine::CancellationToken token);
    static engine::Task<void> SpawnEntries(engine::Ref<DailyGoalsMainMenuWidget> self, std::vector<DGEActiveGoalData> goals,
                                           engine::CancellationToken token);
    ITutorialWidget* TutorialWidget() const;
    bool IsParticipating() const;
    void ShowNotRunning();

    Views _views;
    DGEDataProvider* _dgeDataProvider = nullptr;
    IDateService* _dateService = nullptr;
    IPrefabFactoryService* _prefabFactory = nullptr;
    ITimerService* _timerService = nullptr;
    PersonalEventsService* _personalEventsService = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
    ITutorialWidget* _tutorialWidget = nullptr;
    engine::Ref<DailyGoalsEntryWidget> _spawnedUniqueEntry;
    std::vector<engine::Ref<DailyGoalsEntryWidget>> _spawnedEntries;
    std::vector<engine::Connection> _entryClicked;
    std::unique_ptr<engine::CancellationTokenSource> _refreshCts;
    int _failedRefreshes = 0;
};

}  // namespace parlor
