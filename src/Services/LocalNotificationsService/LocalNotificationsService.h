#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Framework/Vantor/Services/VTService.h"
#include "Services/LocalNotificationsService/GameNotification.h"
#include "Services/LocalNotificationsService/NotificationDiagnostics.h"
#include "Services/LocalNotificationsService/NotificationGameData.h"
#include "engine/async/Task.h"
#include "engine/core/Signal.h"
#include "engine/platform/LocalNotificationCenter.h"

namespace parlor {

class IAnalyticsService;
class IDateService;
class IModelContainerService;
class IStorageService;
class NotificationRuleSet;

// Plans the reminders the operating system shows while the game is in the background: when the
// app goes to the background each rule proposes at most one, the scheduler places them, and they
// are handed to the OS; when it comes back everything is cancelled. It also owns the permission
// prompt and its stored answer, and reports the prompt and opens from a notification.
class LocalNotificationsService final : public VTService<> {
public:
    using PermissionStatus = engine::LocalNotificationCenter::PermissionStatus;

    static constexpr const char* LivesRefreshedNotificationId = "lives_refreshed";
    static constexpr const char* LoginStreakBreakRiskNotificationId = "login_streak_break_risk";
    static constexpr const char* DailyGoalsRefreshedNotificationId = "daily_goals_refreshed";
    static constexpr const char* ComePlayChurnNotificationId = "come_play_3_days_churn";
    static constexpr const char* ComePlayNotificationId = "come_play";
    static constexpr const char* IsPermissionRequestedKey = "LocalNotifications_RequestedPermission";
    static constexpr const char* IsPermissionGrantedKey = "LocalNotifications_IsPermissionGranted";
    static constexpr const char* ChannelId = "default";
    static constexpr int MinLoginStreakForReminder = 3;

    explicit LocalNotificationsService(std::shared_ptr<engine::LocalNotificationCenter> center);
    ~LocalNotificationsService() override;

    // Resolves the services, sets up the "default" channel, creates the rules, refreshes the
    // stored answer from the OS, and follows the player's notification switch and app pauses.
    void Init(ContextBase& context) override;
    void Activate() override {}

    // The answer (granted or denied). The first call asks the OS and reports the answer; later
    // ones answer from the store, and with `force` after a refusal open the OS settings page.
    engine::Task<PermissionStatus> RequestNotification(bool force);
    void SetMuted(bool isMuted) { _isMuted = isMuted; }
    bool IsMuted() const { return _isMuted; }
    // One planning run.
    void ScheduleLocalNotifications();
    void CancelAllAndClearSnapshot();
    void SendNotificationNow(const GameNotification& source, double delaySeconds);
    void SendTestNotification();
    void UpdateNotificationsAllowed(bool isGranted);

    bool IsPermissionRequested() const;
    bool IsNotificationsAllowed() const;
    bool IsNotificationsEnabled() const { return IsPermissionRequested() && IsNotificationsAllowed(); }
    const NotificationDiagnostics& Diagnostics() const { return _diagnostics; }
    // The OS's side, whose answers a test chooses.
    engine::LocalNotificationCenter& Center() { return *_center; }
    const std::vector<std::unique_ptr<NotificationRuleSet>>& Rules() const { return _ruleSets; }

    // The save data the rules read; replaces what Init found.
    void SetGameData(NotificationGameData data) { _gameData = std::move(data); }
    // The app went to the background (true) or came back (false).
    void OnApplicationPause(bool paused);

private:
    // The platform the game runs on, as the notification reports name it.
    static std::string PlatformName();
    void CreateRules();
    void TryUpdateNotificationState();
    engine::Task<void> CheckOpenedFromNotification();
    void Schedule(const GameNotification& notification);

    std::shared_ptr<engine::LocalNotificationCenter> _center;
    std::vector<GameNotification> _notificationsToSchedule;
    std::vector<std::unique_ptr<NotificationRuleSet>> _ruleSets;
    NotificationDiagnostics _diagnostics;
    NotificationGameData _gameData;
    IDateService* _dateService = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
    IStorageService* _storageService = nullptr;
    IModelContainerService* _modelContainerService = nullptr;
    bool _isMuted = false;
    bool _updateStateOnNextFocus = false;
    engine::ConnectionSet _connections;
};

}  // namespace parlor
