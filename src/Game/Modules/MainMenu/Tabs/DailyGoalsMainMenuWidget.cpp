/*
 * Fills the main menu's daily-goals page and keeps it current. Showing the page, or its timer
 * running out, joins the next event and refreshes both goals and timer; the two command results
 * refresh the goals alone. Each goal refresh cancels the one before it and runs as a coroutine
 * that holds the page through a Ref, looking it up again after waiting because the page may be
 * destroyed meanwhile. Entry widgets are hidden and reused rather than destroyed, so a refresh
 * makes only those it lacks.
 */
#include "Game/Modules/MainMenu/Tabs/DailyGoalsMainMenuWidget.h"

#include <exception>
#include <string>
#include <typeindex>

#include "Contexts/ContextBase.h"
#include "Game/Core/Tutorial/ITutorialWidget.h"
#include "Game/Modules/DailyGoalsEvent/ApplyDailyGoalsProgressCommand.h"
#include "Game/Modules/DailyGoalsEvent/DGEDataProvider.h"
#include "Game/Modules/DailyGoalsEvent/DGEEventConfig.h"
#include "Game/Modules/DailyGoalsEvent/DGEGoalConfig.h"
#include "Game/Modules/DailyGoalsEvent/DGEWinLevelGoalConfig.h"
#include "Game/Modules/DailyGoalsEvent/StartDailyGoalsEventCommand.h"
#include "Game/Modules/MainMenu/MultiGameplayMainMenuScreen.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/CrashlyticsService/ICrashlyticsService.h"
#include "Services/DateService/IDateService.h"
#include "Services/PersonalEventsService/PersonalEventsService.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Services/TimerService/ITimerService.h"
#include "Ui/Components/DailyGoals/DailyGoalsEntryWidget.h"
#include "Ui/Components/DailyGoals/DailyGoalsEntryWidgetExtensions.h"
#include "Ui/PopUps/Framework/FrameworkPopupOpening.h"
#include "Ui/PopUps/Framework/PopupConstants.h"
#include "Ui/PopUps/Framework/StartMinigamePopupReference.h"
#include "Utilities/Logging/ELog.h"
#include "Utilities/TimeSpanExtensions.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace parlor {

namespace {

// Held for a whole refresh, released however it ends; a tutorial widget gone meanwhile (the menu
// left while the entries were made) is not touched again.
class TutorialLock {
public:
    // The interface itself cannot be watched for destruction, so the widget is also held as a
    // component when it is one. A null widget is accepted and makes the lock do nothing.
    explicit TutorialLock(ITutorialWidget* widget)
        : _widget(widget), _object(dynamic_cast<engine::Component*>(widget)), _isObject(_object.Get() != nullptr) {
        if (_widget) _widget->AcquireTutorialLock();
    }
    ~TutorialLock() {
        // A widget that is not a component is released unconditionally; one that is gets released
        // only while its Ref still finds it.
        if (_widget && (!_isObject || _object)) _widget->ReleaseTutorialLock();
    }
    // A copy would release the same lock a second time.
    TutorialLock(const TutorialLock&) = delete;
    TutorialLock& operator=(const TutorialLock&) = delete;

private:
    ITutorialWidget* _widget;
    engine::Ref<engine::Component> _object;
    // Remembers what the Ref cannot tell later: an empty Ref may mean a destroyed component or a
    // widget that never was one. It is declared after _object because its initialiser reads
    // _object, and members are initialised in declaration order.
    bool _isObject;
};

}  // namespace

void DailyGoalsMainMenuWidget::Init(ContextBase& context) {
    // Any of these services may be absent, so each is checked for null before it is used.
    _dgeDataProvider = context.TryGetService<DGEDataProvider>();
    _dateService = context.TryGetService<IDateService>();
    _prefabFactory = context.TryGetService<IPrefabFactoryService>();
    _timerService = context.TryGetService<ITimerService>();
    _personalEventsService = context.TryGetService<PersonalEventsService>();
    _analyticsService = context.TryGetService<IAnalyticsService>();
    // The results carry nothing the page reads; they only signal that the goals should be fetched
    // again from the data provider.
    RegisterCommandListener<StartDailyGoalsEventCommand::Result>(
        [this](const StartDailyGoalsEventCommand::Result&, const CommandContext&) { RefreshGoals(); });
    RegisterCommandListener<ApplyDailyGoalsProgressCommand::Result>(
        [this](const ApplyDailyGoalsProgressCommand::Result&, const CommandContext&) { RefreshGoals(); });
    // Hidden until a refresh finds that the player is not taking part.
    if (engine::Text* text = _views.EventNotRunningText.Get()) text->GetGameObject().SetActive(false);
}

void DailyGoalsMainMenuWidget::OnShow() {
    VTWidget::OnShow();
    Refresh();
    if (_analyticsService) _analyticsService->TrackDailyGoalsScreenOpened();
}

void DailyGoalsMainMenuWidget::Dispose() {
    // A refresh waiting for a prefab keeps its own token, so it is cancelled before the source is
    // dropped and stops at its next token check.
    if (_refreshCts) _refreshCts->Cancel();
    _refreshCts.reset();
    if (_timerService) _timerService->StopTimer(TimerId);
    for (engine::Connection& clicked : _entryClicked) clicked.Disconnect();
    _entryClicked.clear();
    VTWidget::Dispose();
}

void DailyGoalsMainMenuWidget::Setup(MultiGameplayMainMenuScreen* mainMenuScreen) {
    auto params = std::make_shared<Param>();
    params->MainMenuScreen = mainMenuScreen;
    SetParams(std::move(params));
}

void DailyGoalsMainMenuWidget::Refresh() {
    // Joining comes before RefreshGoals, which shows the not-running text unless the provider
    // reports participation.
    if (_personalEventsService) _personalEventsService->ParticipateInNextEvent(std::type_index(typeid(DGEEventConfig)));
    RefreshGoals();
    RefreshTimer();
}

void DailyGoalsMainMenuWidget::RefreshTimer() {
    if (!_dgeDataProvider || !_dateService || !_timerService) return;
    const std::optional<VTTimestamp::Ticks> remaining = _dgeDataProvider->GetTimeUntilEventEnds(_dateService->UtcNow());
    // A timer already running is left alone, so showing the page again does not restart it. With
    // no time left none is started, so the refresh made when a timer ends starts another only if
    // the provider reports a new remainder.
    if (!remaining || *remaining <= VTTimestamp::Ticks::zero() || _timerService->IsTimerActive(TimerId)) return;
    // Fills the text at once instead of leaving the old one until the first tick.
    OnEventTimerTick(*remaining);
    // The timer service outlives the page: its callbacks find the page gone rather than freed.
    engine::Ref<DailyGoalsMainMenuWidget> self(this);
    _timerService->StartTimer(
        TimerId, *remaining,
        [self] {
            DailyGoalsMainMenuWidget* page = self.Get();
            if (!page) return;
            // The end reads "0s" before the page learns what follows.
            page->OnEventTimerTick(VTTimestamp::Ticks::zero());
            page->Refresh();
        },
        [self](VTTimestamp::Ticks left) {
            if (DailyGoalsMainMenuWidget* page = self.Get()) page->OnEventTimerTick(left);
        });
}

void DailyGoalsMainMenuWidget::OnEventTimerTick(VTTimestamp::Ticks remaining) {
    if (engine::Text* text = _views.RefreshTimerText.Get()) text->SetText(TimeSpanExtensions::ToStringNormal(remaining));
}

bool DailyGoalsMainMenuWidget::IsParticipating() const {
    return _dgeDataProvider && _dgeDataProvider->IsParticipating();
}

ITutorialWidget* DailyGoalsMainMenuWidget::TutorialWidget() const {
    // A widget set on the page wins over the screen's. The result may be null, which TutorialLock
    // accepts.
    if (_tutorialWidget) return _tutorialWidget;
    auto* screen = GetGameObject().GetComponentInParent<MultiGameplayMainMenuScreen>(true);
    return screen ? screen->TutorialWidget() : nullptr;
}

void DailyGoalsMainMenuWidget::ShowNotRunning() {
    if (engine::Text* text = _views.EventNotRunningText.Get()) text->GetGameObject().SetActive(true);
    if (DailyGoalsEntryWidget* unique = _spawnedUniqueEntry.Get()) unique->GetGameObject().SetActive(false);
    // The widgets are only deactivated, so a later refresh can show them again without making new
    // ones.
    for (DailyGoalsEntryWidget* entry : Entries()) entry->GetGameObject().SetActive(false);
}

void DailyGoalsMainMenuWidget::RefreshGoals() {
    // Only the newest refresh should fill the page. The new source is also linked to the object's
    // destruction, so either event cancels the work.
    if (_refreshCts) _refreshCts->Cancel();
    _refreshCts = engine::CancellationTokenSource::CreateLinked({GetGameObject().GetCancellationTokenOnDestroy()});
    // Nothing awaits this task, so RefreshGoalsAsync has to catch and report its own failures.
    RefreshGoalsAsync(engine::Ref<DailyGoalsMainMenuWidget>(this), _refreshCts->Token()).Forget();
}

engine::Task<void> DailyGoalsMainMenuWidget::RefreshGoalsAsync(engine::Ref<DailyGoalsMainMenuWidget> self,
                                                               engine::CancellationToken token) {
    DailyGoalsMainMenuWidget* page = self.Get();
    if (!page || !page->_dgeDataProvider) co_return;
    if (!page->IsParticipating()) {
        page->ShowNotRunning();
        co_return;
    }
    if (engine::Text* text = page->_views.EventNotRunningText.Get()) text->GetGameObject().SetActive(false);
    // Taken after the early exits, so a page without an event never locks the tutorial. A
    // cancelled refresh may still be waiting when its successor starts, so two locks can be held
    // at once.
    TutorialLock lock(page->TutorialWidget());
    try {
        std::vector<DGEActiveGoalData> goals = page->_dgeDataProvider->GetSortedGoals();
        std::optional<DGEActiveGoalData> unique;
        // Moves the first unique goal out of the list for its own slot, keeping the order of the
        // rest: A, U, B leaves A, B. The goal is copied before the erase, and the loop must end
        // there because the erase invalidates the iterator.
        for (auto it = goals.begin(); it != goals.end(); ++it) {
            if (page->_dgeDataProvider->GetGoalConfig(*it).BucketType != DGEBucketType::Unique) continue;
            unique = *it;
            goals.erase(it);
            break;
        }
        // An event without a unique goal leaves its slot empty; its goals still show.
        if (!unique) {
            ELog::LogError(std::string("[DailyGoalsMainMenuWidget] ") + NoUniqueGoalMessage);
            if (ICrashlyticsService* crashlytics = page->Crashlytics()) crashlytics->LogError(NoUniqueGoalTitle, NoUniqueGoalMessage);
        }
        std::vector<engine::Task<void>> spawns;
        spawns.push_back(SpawnUniqueEntry(self, unique, token));
        spawns.push_back(SpawnEntries(self, std::move(goals), token));
        engine::Task<void> both = engine::WhenAll(std::move(spawns));
        co_await both;
    } catch (const engine::OperationCanceledException&) {
        co_return;
    } catch (const std::exception& error) {
        ELog::LogError(std::string("[DailyGoalsMainMenuWidget] The goals did not refresh: ") + error.what());
        // The page is looked up again, since it may have been destroyed while the spawns were
        // awaited.
        if (DailyGoalsMainMenuWidget* alive = self.Get()) ++alive->_failedRefreshes;
    }
}

engine::Task<void> DailyGoalsMainMenuWidget::SpawnUniqueEntry(engine::Ref<DailyGoalsMainMenuWidget> self,
                                                              std::optional<DGEActiveGoalData> goal, engine::CancellationToken token) {
    DailyGoalsMainMenuWidget* page = self.Get();
    if (!page) co_return;
    // An existing widget is reused: hidden when there is no unique goal, otherwise shown and given
    // the new one.
    if (DailyGoalsEntryWidget* existing = page->_spawnedUniqueEntry.Get()) {
        existing->GetGameObject().SetActive(goal.has_value());
        if (goal) existing->Setup(goal, 0, true, false);
        co_return;
    }
    if (!goal || !page->_prefabFactory) co_return;
    engine::GameObject* container = page->_views.UniqueEntryContainer.Get();
    // In the middle of its slot.
    const engine::Vector3 slot = container ? container->GetTransform().Position() : engine::Vector3{};
    engine::Task<DailyGoalsEntryWidget*> making = DailyGoalsEntryWidgetExtensions::InstantiateSetupAsync(
        page->_views.UniqueEntryPrefab, *page->_prefabFactory, slot, container, goal, 0, true, false);
    DailyGoalsEntryWidget* made = co_await making;
    // The pointer from before the wait may be stale, so the page is looked up again before
    // anything is stored in it.
    page = self.Get();
    if (!page || !made) co_return;
    page->_spawnedUniqueEntry = made;
    token.ThrowIfCancellationRequested();
}

engine::Task<void> DailyGoalsMainMenuWidget::SpawnEntries(engine::Ref<DailyGoalsMainMenuWidget> self,
                                                          std::vector<DGEActiveGoalData> goals, engine::CancellationToken token) {
    DailyGoalsMainMenuWidget* page = self.Get();
    if (!page) co_return;
    // All are hidden first and only those that receive a goal are shown below, so 5 widgets and 3
    // goals leave 2 hidden.
    for (DailyGoalsEntryWidget* entry : page->Entries()) entry->GetGameObject().SetActive(false);
    // Compared before subtracting because the sizes are unsigned: 5 goals and 3 widgets give 2,
    // while 2 goals and 3 widgets give 0 instead of wrapping to a huge number.
    const std::size_t missing = goals.size() > page->_spawnedEntries.size() ? goals.size() - page->_spawnedEntries.size() : 0;
    if (missing > 0 && page->_prefabFactory) {
        std::vector<engine::Task<DailyGoalsEntryWidget*>> makes;
        // These are made without a goal; goals are handed out in the last loop, to old and new
        // widgets alike.
        for (std::size_t i = 0; i < missing; ++i)
            makes.push_back(DailyGoalsEntryWidgetExtensions::InstantiateSetupAsync(
                page->_views.EntryPrefab, *page->_prefabFactory, {0, 0, 0}, page->_views.EntriesContainer.Get(), std::nullopt, 0, false,
                false));
        std::vector<DailyGoalsEntryWidget*> made;
        for (auto& make : makes) {
            DailyGoalsEntryWidget* entry = co_await make;
            made.push_back(entry);
        }
        page = self.Get();
        if (!page) co_return;
        // Kept even when this refresh was superseded: the next one reuses them.
        for (DailyGoalsEntryWidget* entry : made) {
            if (!entry) continue;
            engine::Ref<DailyGoalsMainMenuWidget> owner = self;
            // Connected once, when the widget is made, so reusing it for another goal adds no
            // second handler. The connection is kept for Dispose to cut.
            page->_entryClicked.push_back(entry->Clicked.Connect([owner](DailyGoalsEntryWidget& clicked) {
                if (DailyGoalsMainMenuWidget* alive = owner.Get()) alive->EntryClicked(clicked);
            }));
            // Stays hidden until it has a goal, because the token check below may end this refresh
            // first.
            entry->GetGameObject().SetActive(false);
            page->_spawnedEntries.emplace_back(entry);
        }
        token.ThrowIfCancellationRequested();
    }
    std::vector<DailyGoalsEntryWidget*> entries = page->Entries();
    // Bounded by both sizes: if some widgets could not be made, the first goals in sorted order
    // are shown and the rest are left out.
    for (std::size_t i = 0; i < goals.size() && i < entries.size(); ++i) {
        DailyGoalsEntryWidget& entry = *entries[i];
        entry.GetGameObject().SetActive(true);
        // A reused widget may sit anywhere among its siblings, so its place is set again to follow
        // the goals' order.
        entry.GetGameObject().SetSiblingIndex(static_cast<int>(i));
        entry.Setup(goals[i], 0, true, false);
        entry.SetRuntimeSubId(std::to_string(i));
    }
}

std::vector<DailyGoalsEntryWidget*> DailyGoalsMainMenuWidget::Entries() const {
    std::vector<DailyGoalsEntryWidget*> entries;
    // Widgets destroyed elsewhere are skipped, so positions in the result can differ from those in
    // _spawnedEntries.
    for (const auto& entry : _spawnedEntries)
        if (DailyGoalsEntryWidget* widget = entry.Get()) entries.push_back(widget);
    return entries;
}

void DailyGoalsMainMenuWidget::EntryClicked(DailyGoalsEntryWidget& entry) {
    const DGEGoalConfig* config = entry.Config();
    const auto* win = config ? dynamic_cast<const DGEWinLevelGoalConfig*>(config->Goal.get()) : nullptr;
    // A click opens the start popup only for a win-level goal tied to one minigame; a goal that
    // any minigame can meet names no single game to start.
    if (!win || win->AnyMinigame) return;
    FrameworkPopupOpening::OpenLogged(PopupConstants::StartMinigamePopup.LoadAndOpen(win->MinigameType),
                                      "[DailyGoalsMainMenuWidget] The start popup failed: ")
        .Forget();
}

}  // namespace parlor
