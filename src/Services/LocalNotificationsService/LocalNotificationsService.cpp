/*
 * Plans reminders when the app goes to the background and removes them when it returns, so they
 * are pending while the player is away. Init collects the services, wires game data into _gameData
 * as optional functions, builds the rules and subscribes to pause and mute changes. On pause each
 * rule adds its reminder or a reason for silence, the scheduler cleans up the list, and the rest
 * goes to the notification center. Scheduling depends on a stored permission flag, written after
 * the prompt and refreshed from the system at start-up.
 */
#include "Services/LocalNotificationsService/LocalNotificationsService.h"

#include <chrono>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/DailyGoalsEvent/DGEDataProvider.h"
#include "Game/Modules/Lives/LivesDataProvider.h"
#include "Schemas/GeneratedCode/NotificationInteracted.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/DateService/IDateService.h"
#include "Services/LocalNotificationsService/DelayedNotificationRuleSet.h"
#include "Services/LocalNotificationsService/NotificationScheduler.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Services/PlayerSettings/IPlayerSettingsService.h"
#include "Services/StorageService/IStorageService.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Application.h"
#include "engine/platform/DeviceProfile.h"

namespace parlor {

namespace {
using Ticks = VTTimestamp::Ticks;
using Delay = std::pair<std::optional<Ticks>, std::string>;
}  // namespace

LocalNotificationsService::LocalNotificationsService(std::shared_ptr<engine::LocalNotificationCenter> center)
    : _center(std::move(center)) {
    if (!_center) throw std::invalid_argument("LocalNotificationsService: null notification center");
    _receivesUpdates = false;
}

LocalNotificationsService::~LocalNotificationsService() = default;

std::string LocalNotificationsService::PlatformName() { return engine::DeviceProfile::Current().machine.platform; }

void LocalNotificationsService::Init(ContextBase& context) {
    _dateService = &context.GetService<IDateService>();
    _analyticsService = &context.GetService<IAnalyticsService>();
    _storageService = &context.GetService<IStorageService>();
    _modelContainerService = &context.GetService<IModelContainerService>();
    _center->Initialize(ChannelId, "Notifications", "Main notifications");
    // Reads the streak at planning time; without a meta container it gives no value, which
    // silences the streak rule.
    _gameData.StoredLoginStreak = [this]() -> std::optional<int> {
        auto meta = _modelContainerService->GetContainer<GameMetaModelContainer>();
        if (!meta) return std::nullopt;
        return meta->DailyLoginModel.CurrentLoginStreak;
    };
    // The providers are registered before services start, and queried only when planning.
    if (auto* lives = context.TryGetService<LivesDataProvider>()) {
        // The lambda keeps a raw pointer, so the provider must outlive this service's planning. If
        // there is no provider, both functions stay empty and the lives rule reports missing data.
        _gameData.CurrentLives = [lives]() -> std::optional<int> { return lives->GetCurrentLives(); };
        _gameData.TimeUntilFullLives = [lives]() -> std::optional<Ticks> { return lives->GetTimeUntilFullLives(); };
    }
    if (auto* dailyGoals = context.TryGetService<DGEDataProvider>()) {
        _gameData.HasAnyCompletedDailyGoal = [dailyGoals] { return dailyGoals->HasAnyCompletedGoal(); };
        _gameData.TimeUntilDailyGoalsEnd = [dailyGoals](VTTimestamp::DateTime utcNow) {
            return dailyGoals->GetTimeUntilEventEnds(utcNow);
        };
    }
    // Needs _dateService, which each rule stores by reference. The rules look into _gameData when
    // they run, not here.
    CreateRules();
    // Picks up a permission changed in the system settings while the app was not running.
    TryUpdateNotificationState();

    if (auto* settings = context.TryGetService<IPlayerSettingsService>()) {
        // The current value is read as well as the signal connected, since the signal only tells
        // of later changes.
        _isMuted = settings->MuteNotifications();
        _connections.Add(settings->OnMuteNotificationsChanged().Connect([this](bool muted) { SetMuted(muted); }));
    }
    _connections.Add(engine::Application::PauseChanged().Connect([this](bool paused) { OnApplicationPause(paused); }));
}

void LocalNotificationsService::CreateRules() {
    // A second call replaces the rules; without this each reminder would be planned twice.
    _ruleSets.clear();
    // Each rule made here has a single text and no deep link; only the lives rule is given the
    // bypass flag.
    auto add = [&](const char* id, int priority, bool bypass, const char* title, const char* text, DelayedNotificationRuleSet::TimeToAdd delay) {
        _ruleSets.push_back(std::make_unique<DelayedNotificationRuleSet>(id, title, std::vector<std::string>{text}, std::move(delay),
                                                                         priority, std::nullopt, bypass, *_dateService));
    };
    add(LivesRefreshedNotificationId, 1, true, "\u2764\uFE0F Your lives are full!",
        "Your lives are fully refilled. Come unlock your next game!", [this]() -> Delay {
            auto lives = _gameData.CurrentLives ? _gameData.CurrentLives() : std::nullopt;
            if (!lives) return {std::nullopt, "lives data not available"};
            // One life is enough to play, so the reminder is planned only at zero lives, even
            // though it fires when all are refilled.
            if (*lives >= 1) return {std::nullopt, "lives > 0 (currently " + std::to_string(*lives) + ")"};
            auto untilFull = _gameData.TimeUntilFullLives ? _gameData.TimeUntilFullLives() : std::nullopt;
            if (!untilFull) return {std::nullopt, "lives already full"};
            return {untilFull, ""};
        });
    // The stored streak, not the update command's status: that reads 0 once today's update ran.
    add(LoginStreakBreakRiskNotificationId, 1, false, "🔥😱Don't lose your streak!",
        "Your daily streak will be broken soon. Come collect your reward and save your streak!", [this]() -> Delay {
            auto streak = _gameData.StoredLoginStreak ? _gameData.StoredLoginStreak() : std::nullopt;
            if (!streak) return {std::nullopt, "login streak not available"};
            if (*streak < MinLoginStreakForReminder) return {std::nullopt, "streak count " + std::to_string(*streak) + " < 3"};
            auto now = _dateService->UserDeviceNow();
            // Noon of the next device-local day: at 21:30 the midnight before plus one day and 12
            // hours gives a delay of 14 h 30 min, and at 00:10 it gives 35 h 50 min.
            auto tomorrowNoon = std::chrono::floor<std::chrono::days>(now) + std::chrono::days(1) + std::chrono::hours(12);
            return {std::chrono::duration_cast<Ticks>(tomorrowNoon - now), ""};
        });
    add(DailyGoalsRefreshedNotificationId, 2, false, "🎁🎉 Daily Goals Refreshed!", "Your Daily Goals are here! Come earn some rewards!",
        [this]() -> Delay {
            if (_gameData.HasAnyCompletedDailyGoal && _gameData.HasAnyCompletedDailyGoal()) {
                // The end of the running event stands for the refresh. The time left is worked out
                // in UTC but is a plain duration, so the rule can add it to device time.
                auto untilEnd = _gameData.TimeUntilDailyGoalsEnd ? _gameData.TimeUntilDailyGoalsEnd(_dateService->UtcNow()) : std::nullopt;
                if (!untilEnd) return {std::nullopt, "no active daily goals event"};
                return {untilEnd, ""};
            }
            return {std::nullopt, "no daily goals completed in active event (or no active event)"};
        });
    // Counted from the moment of planning: leaving on Monday at 18:00 makes it due on Thursday at
    // 18:00. Returning earlier cancels it, and the next pause starts the 72 hours again.
    add(ComePlayChurnNotificationId, 1, false, "\u2764\uFE0F🧩Come puzzle with us!",
        "So many puzzles. So little time. Check out the latest levels now!",
        []() -> Delay { return {std::chrono::duration_cast<Ticks>(std::chrono::hours(72)), ""}; });
    add(ComePlayNotificationId, 3, false, "🧩🎉Puzzle party time!",
        "There are so many amazing puzzle games to unlock and play. Come get your brain tickled!",
        []() -> Delay { return {std::chrono::duration_cast<Ticks>(std::chrono::hours(24)), ""}; });
}

// Also false before Init has set the storage service.
bool LocalNotificationsService::IsPermissionRequested() const {
    return _storageService && _storageService->Get<bool>(IsPermissionRequestedKey, false);
}

bool LocalNotificationsService::IsNotificationsAllowed() const {
    return _storageService && _storageService->Get<bool>(IsPermissionGrantedKey, false);
}

void LocalNotificationsService::UpdateNotificationsAllowed(bool isGranted) {
    _storageService->Set<bool>(IsPermissionGrantedKey, isGranted);
    _storageService->Save();
}

// Does nothing until the player has been asked once, so the stored grant keeps its default of
// false until then.
void LocalNotificationsService::TryUpdateNotificationState() {
    if (IsPermissionRequested()) UpdateNotificationsAllowed(_center->AreNotificationsEnabled());
}

// Shows the system prompt once per stored state; later calls answer from the saved flag. With
// `force`, a refused player is sent to the system settings, yet the call still returns Denied at
// once.
engine::Task<LocalNotificationsService::PermissionStatus> LocalNotificationsService::RequestNotification(bool force) {
    if (IsPermissionRequested()) {
        bool allowed = IsNotificationsAllowed();
        if (force && !allowed) {
            // The player's choice in the settings is unknown here; the next resume reads it.
            _updateStateOnNextFocus = true;
            _center->OpenSettings();
        }
        co_return allowed ? PermissionStatus::Granted : PermissionStatus::Denied;
    }
    // Saved before the prompt opens, so a call made meanwhile, or a run after the app was closed
    // during the prompt, does not ask again. Such a call gets Denied until the answer is stored.
    _storageService->Set<bool>(IsPermissionRequestedKey, true);
    _storageService->Save();
    _center->RequestPermission();
    PermissionStatus answer = _center->PollPermissionRequest();
    // Polls once per frame while the prompt is open; an answer that is already there skips the
    // wait.
    while (answer == PermissionStatus::Pending) {
        co_await engine::NextFrame();
        answer = _center->PollPermissionRequest();
    }
    // Any final answer other than Granted is stored and tracked as a refusal, while the caller
    // gets the answer itself.
    bool granted = answer == PermissionStatus::Granted;
    UpdateNotificationsAllowed(granted);
    _analyticsService->TrackCustomEvent("notification_pop", std::nullopt,
                                        {{"userChoice", granted ? "agree" : "disagree"}, {"platform", PlatformName()}});
    _analyticsService->TrackEvent(NotificationInteracted(PlatformName(), granted, NotificationInteracted::Action::PermissionPromptShown));
    co_return answer;
}

void LocalNotificationsService::OnApplicationPause(bool paused) {
    if (!_storageService) return;
    if (!paused) {
        CheckOpenedFromNotification().Forget();
        // Done before the permission check below, so a grant just given in the settings counts on
        // this same resume.
        if (_updateStateOnNextFocus) {
            _updateStateOnNextFocus = false;
            TryUpdateNotificationState();
        }
    }
    // Applies to both directions: without permission or while muted, a pause plans nothing and a
    // resume cancels nothing.
    if (!IsNotificationsAllowed() || _isMuted) return;
    if (paused)
        ScheduleLocalNotifications();
    else
        CancelAllAndClearSnapshot();
}

engine::Task<void> LocalNotificationsService::CheckOpenedFromNotification() {
    // Leaves before TakeLastOpened, so without permission no opening is taken or tracked.
    if (!IsNotificationsAllowed()) co_return;
    auto opened = _center->TakeLastOpened();
    if (!opened) co_return;
    _analyticsService->TrackCustomEvent("notification_open", std::nullopt, nlohmann::json::object());
    _analyticsService->TrackEvent(NotificationInteracted(PlatformName(), std::nullopt, NotificationInteracted::Action::AppOpenedViaNotification));
}

// Plans from scratch but does not cancel what the center already holds; the resume path does that.
// The diagnostics are cleared first and so describe the latest attempt only.
void LocalNotificationsService::ScheduleLocalNotifications() {
    _notificationsToSchedule.clear();
    _diagnostics.Clear();
    // The rules depend on saved progress, so without it none runs, not even those with a fixed
    // delay; "*" records the reason for all of them.
    if (!_modelContainerService->IsMetaContainerLoaded()) {
        _diagnostics.RecordSuppression("*", "savegame not loaded");
        return;
    }
    for (auto& rule : _ruleSets) {
        rule->AppendNotifications(_notificationsToSchedule);
        if (rule->LastSuppressionReason() && !rule->LastSuppressionReason()->empty())
            _diagnostics.RecordSuppression(rule->Id(), *rule->LastSuppressionReason());
    }
    // Must follow the whole loop, since it works on the combined list, and precede scheduling,
    // since what it drops must not reach the center.
    NotificationScheduler::CleanUp(_notificationsToSchedule, _dateService->UserDeviceNow(), ComePlayNotificationId,
                                   &_diagnostics.DropsBuffer());
    for (const auto& n : _notificationsToSchedule) Schedule(n);
    // Records the list after the clean-up, so it has to come before the clear below.
    _diagnostics.RecordScheduled(_notificationsToSchedule);
    _notificationsToSchedule.clear();
}

void LocalNotificationsService::CancelAllAndClearSnapshot() {
    _center->CancelAllDelivered();
    _center->CancelAllScheduled();
    _diagnostics.Clear();
}

// Only title, text and time reach the center; id, priority, deep link and bypass flag serve the
// planning here.
void LocalNotificationsService::Schedule(const GameNotification& notification) {
    _center->Schedule(notification.Title, notification.Text, VTTimestamp(notification.FireAt).ToString());
}

// Goes straight to the center, past the rules, the clean-up and the permission and mute checks.
// `source` is copied, so the caller's FireAt stays as it was; fractions of a second are kept down
// to one tick.
void LocalNotificationsService::SendNotificationNow(const GameNotification& source, double delaySeconds) {
    GameNotification n = source;
    n.FireAt = _dateService->UserDeviceNow() + std::chrono::duration_cast<Ticks>(std::chrono::duration<double>(delaySeconds));
    Schedule(n);
}

void LocalNotificationsService::SendTestNotification() {
    GameNotification n;
    n.Title = "Test Notification";
    n.Text = "This is a Test.";
    // Five seconds leave time to put the app in the background, though a resume before then can
    // cancel the reminder.
    SendNotificationNow(n, 5.0);
}

}  // namespace parlor
