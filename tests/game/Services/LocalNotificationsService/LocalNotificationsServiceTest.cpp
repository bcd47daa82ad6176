/*
 * Checks which reminders are planned when the game is paused, what is cancelled on resume, and how
 * the permission prompt is handled and reported. Start boots the context and by default answers
 * the prompt first; LoadSave then supplies the streak and lives that the rules read. Changing the
 * application's pause state drives the service, and the results are read from the shared
 * notification centre, the service's diagnostics and the recorded analytics. A test that expects a
 * plan needs the permission, a loaded save and an unmuted service.
 */
#include "Game/GameRegistrations.h"
#include "Services/LocalNotificationsService/LocalNotificationsService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Services/CommandService/CommandService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/DateService/DateService.h"
#include "Services/LocalNotificationsService/NotificationRuleSet.h"
#include "Services/ModelContainerService/ModelContainerService.h"
#include "Services/StorageService/PrefsStorageService.h"
#include "engine/core/Application.h"
#include "engine/storage/MemoryPreferences.h"
#include "engine/platform/DeviceProfile.h"
#include "support/GlobalContextFixture.h"
#include "support/RecordingAnalyticsService.h"

namespace parlor::localnotificationsservicetest {

using namespace std::chrono;
using Entry = NotificationDiagnostics::Entry;

// The service over the stand-in notification centre, on the fixture's clock: device time
// 2024-03-01 13:00. The permission was granted unless a test says otherwise.
class LocalNotificationsTest : public test::GlobalContextTest {
protected:
    // The preferences and the centre are declared further down but are already built when this
    // body runs. Tests keep hold of both, so they can look at stored keys and scheduled items
    // directly.
    LocalNotificationsTest() {
        AddService<CrashlyticsService>();
        analytics = &AddService<test::RecordingAnalyticsService>();
        AddService<CommandService>();
        AddService<DateService>();
        AddService<PrefsStorageService>(preferences);
        AddService<ConfigService>();
        containers = &AddService<ModelContainerService>();
        GameRegistrations::RegisterContainers(*containers);
        notifications = &AddService<LocalNotificationsService>(center);
    }
    // The pause state and the device profile belong to the whole process, so a test that changes
    // them would otherwise affect the next one.
    ~LocalNotificationsTest() override {
        engine::Application::SetPaused(false);
        engine::DeviceProfile::SetCurrent(engine::DeviceProfile::Default());
    }

    void Start(bool permissionAsked = true) {
        Boot();
        if (permissionAsked) {
            // The request finishes during the tick. Its analytics are then cleared, so tests count
            // just the events they cause themselves.
            notifications->RequestNotification(false).Forget();
            Tick();
            analytics->Clear();
        }
    }
    // A loaded save with this stored streak; lives and goals as given.
    void LoadSave(int streak, std::optional<int> lives = 1) {
        auto meta = std::make_shared<GameMetaModelContainer>();
        meta->DailyLoginModel.CurrentLoginStreak = streak;
        containers->SetContainer(meta);
        NotificationGameData data;
        data.CurrentLives = [lives] { return lives; };
        // Fixed at two hours, which puts full lives at 15:00 on the fixture's clock.
        data.TimeUntilFullLives = [] { return std::optional(duration_cast<VTTimestamp::Ticks>(hours(2))); };
        // Reads the container at the time of planning instead of copying the streak, so a
        // container has to be in place whenever the service plans.
        data.StoredLoginStreak = [this]() -> std::optional<int> {
            return containers->GetContainer<GameMetaModelContainer>()->DailyLoginModel.CurrentLoginStreak;
        };
        notifications->SetGameData(data);
    }
    std::vector<std::string> ScheduledIds() const {
        std::vector<std::string> ids;
        for (const auto& n : notifications->Diagnostics().LastScheduled()) ids.push_back(n.Id);
        return ids;
    }
    // An empty result means that no rule-level reason was recorded. It does not prove the
    // notification was scheduled, since it may have been dropped in favour of another.
    std::optional<std::string> Suppression(const std::string& id) const {
        for (const auto& s : notifications->Diagnostics().LastSuppressions())
            if (s.NotificationId == id) return s.Reason;
        return std::nullopt;
    }

    std::shared_ptr<engine::MemoryPreferences> preferences = std::make_shared<engine::MemoryPreferences>();
    std::shared_ptr<engine::LocalNotificationCenter> center = std::make_shared<engine::LocalNotificationCenter>();
    test::RecordingAnalyticsService* analytics = nullptr;
    ModelContainerService* containers = nullptr;
    LocalNotificationsService* notifications = nullptr;
};

TEST_F(LocalNotificationsTest, TheFiveRulesWithTheirIdsPrioritiesAndTheDefaultChannel) {
    Start();
    EXPECT_EQ(center->ChannelId(), "default");
    std::vector<std::pair<std::string, int>> rules;
    // The order of the list matters too: the check after it takes lives_refreshed by its position,
    // 0.
    for (const auto& r : notifications->Rules()) rules.emplace_back(r->Id(), r->Priority());
    EXPECT_EQ(rules, (std::vector<std::pair<std::string, int>>{
                         {"lives_refreshed", 1}, {"login_streak_break_risk", 1}, {"daily_goals_refreshed", 2},
                         {"come_play_3_days_churn", 1}, {"come_play", 3}}));
    EXPECT_TRUE(notifications->Rules()[0]->BypassGlobalRules());
}

TEST_F(LocalNotificationsTest, WithoutALoadedSaveAPauseSchedulesNothing) {
    Start();
    // The permission is granted here, so the absent save is the one thing in the way. A single
    // entry marked "*" stands for all rules instead of five separate ones.
    engine::Application::SetPaused(true);
    EXPECT_TRUE(center->Scheduled().empty());
    EXPECT_EQ(notifications->Diagnostics().LastSuppressions(), (std::vector<Entry>{{"*", "savegame not loaded"}}));
}

TEST_F(LocalNotificationsTest, PlannedOnPauseFromTheStoredStreakAndCancelledOnResume) {
    Start();
    // A streak of 5 is above the minimum of 3, and zero lives lets the lives reminder through.
    LoadSave(5, 0);
    engine::Application::SetPaused(true);

    // Lives full at 15:00, the streak reminder tomorrow at 12:00, the churn one in 3 days; the
    // daily reminder gives way to the streak reminder in the 24 h before it.
    auto ids = ScheduledIds();
    // The five rules are all accounted for: three scheduled, one suppressed and one dropped.
    EXPECT_EQ(ids, (std::vector<std::string>{"lives_refreshed", "login_streak_break_risk", "come_play_3_days_churn"}));
    EXPECT_EQ(center->Scheduled().size(), 3u);
    EXPECT_EQ(center->Scheduled()[1].fireAtLocal, "2024-03-02 12:00:00");
    EXPECT_EQ(center->Scheduled()[0].title, "\u2764\uFE0F Your lives are full!");
    EXPECT_EQ(Suppression("daily_goals_refreshed"), "no daily goals completed in active event (or no active event)");
    ASSERT_EQ(notifications->Diagnostics().LastDrops().size(), 1u);
    EXPECT_EQ(notifications->Diagnostics().LastDrops()[0].NotificationId, "come_play");

    engine::Application::SetPaused(false);
    EXPECT_TRUE(center->Scheduled().empty());
    // Resuming also clears notifications that were already delivered. The count of 1 shows that
    // neither the boot nor the pause did so.
    EXPECT_EQ(center->DeliveredCancels(), 1);
    EXPECT_TRUE(notifications->Diagnostics().LastScheduled().empty());
}

TEST_F(LocalNotificationsTest, TheStreakAndLivesRulesReadTheSave) {
    Start();
    struct Case {
        int streak;
        std::optional<int> lives;
        std::optional<std::string> streakReason;
        std::optional<std::string> livesReason;
    };
    // The streak cases sit on both sides of the limit: 2 is refused and 3 passes. The lives
    // reminder needs exactly the opposite of a stock, so 1 and 4 are refused and 0 passes.
    std::vector<Case> cases = {
        {2, 1, "streak count 2 < 3", "lives > 0 (currently 1)"},
        {3, 4, std::nullopt, "lives > 0 (currently 4)"},
        {0, 0, "streak count 0 < 3", std::nullopt},
    };
    for (const auto& c : cases) {
        containers->DestroyAllContainers();
        LoadSave(c.streak, c.lives);
        // Planning is called directly, without a pause. Each run must replace the earlier reasons:
        // the second case expects none for the streak, although the first one left one.
        notifications->ScheduleLocalNotifications();
        EXPECT_EQ(Suppression("login_streak_break_risk"), c.streakReason) << c.streak;
        EXPECT_EQ(Suppression("lives_refreshed"), c.livesReason) << c.streak;
    }
}

TEST_F(LocalNotificationsTest, MutedOrNotAllowedPausesNeitherScheduleNorCancel) {
    Start();
    LoadSave(5, 0);
    // Scheduled by hand as a marker. A count of 1 afterwards shows both halves: a resume that
    // cancelled would leave 0, and a pause that planned would add more, since this save allows
    // reminders.
    center->Schedule("kept", "kept", "2024-03-02 10:00:00");
    notifications->SetMuted(true);
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    EXPECT_EQ(center->Scheduled().size(), 1u);

    notifications->SetMuted(false);
    // The mute is lifted first, so the missing permission is tested by itself.
    notifications->UpdateNotificationsAllowed(false);
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    EXPECT_EQ(center->Scheduled().size(), 1u);
}

TEST_F(LocalNotificationsTest, ThePermissionPromptIsAskedOnceStoredAndReported) {
    engine::DeviceProfile device = engine::DeviceProfile::Default();
    device.machine.platform = "ios";  // the reports name the platform the device runs
    engine::DeviceProfile::SetCurrent(device);
    center->SetUserAnswer(engine::LocalNotificationCenter::PermissionStatus::Denied);
    // The prompt stays up for three frames, so the request is still open after two ticks and
    // finished after three more.
    center->SetPromptFrames(3);
    // The usual request in Start is skipped, because it would use up the one prompt this test is
    // about.
    Start(false);
    auto first = notifications->RequestNotification(false);
    Tick(2);
    EXPECT_FALSE(first.IsCompleted()) << "the prompt is still up";
    Tick(3);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_EQ(first.Result(), LocalNotificationsService::PermissionStatus::Denied);
    EXPECT_TRUE(preferences->GetInt(LocalNotificationsService::IsPermissionRequestedKey, 0));
    // The fallback of 7 tells a stored 0 from a key that was not written at all.
    EXPECT_EQ(preferences->GetInt(LocalNotificationsService::IsPermissionGrantedKey, 7), 0);
    auto pop = analytics->Custom("notification_pop");
    ASSERT_EQ(pop.size(), 1u);
    EXPECT_EQ(pop[0].fields, (nlohmann::json{{"userChoice", "disagree"}, {"platform", "ios"}}));
    // One answer gives two reports, a custom event and a typed one, and each must appear once.
    auto typed = analytics->Typed("NotificationInteracted");
    ASSERT_EQ(typed.size(), 1u);
    EXPECT_EQ(typed[0].record["permission_granted"], false);
    EXPECT_EQ(typed[0].record["action"], "permissionPromptShown");

    // Forced after a refusal: the settings page, no new prompt or report; the answer the player
    // gives there is read on the next resume.
    auto forced = notifications->RequestNotification(true);
    // Complete without a tick, because no prompt is waited for. The result is still the old
    // refusal.
    ASSERT_TRUE(forced.IsCompleted());
    EXPECT_EQ(forced.Result(), LocalNotificationsService::PermissionStatus::Denied);
    EXPECT_EQ(center->SettingsOpened(), 1);
    EXPECT_EQ(analytics->Custom("notification_pop").size(), 1u);
    center->SetUserAnswer(engine::LocalNotificationCenter::PermissionStatus::Granted);
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    EXPECT_TRUE(notifications->IsNotificationsEnabled());
}

TEST_F(LocalNotificationsTest, AnOpenFromANotificationIsReportedOnResume) {
    Start();
    // Set before the pause, because the service looks for it when the game resumes.
    center->SetOpenedFrom(engine::LocalNotificationCenter::Notification{1, "default", "t", "x", "2024-03-01 14:00:00"});
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    Tick();
    ASSERT_EQ(analytics->Custom("notification_open").size(), 1u);
    EXPECT_EQ(analytics->Custom("notification_open")[0].fields, nlohmann::json::object());
    auto typed = analytics->Typed("NotificationInteracted");
    // One event, since Start cleared those of the permission request. The permission field reads
    // as null because opening the game answers no prompt.
    ASSERT_EQ(typed.size(), 1u);
    EXPECT_EQ(typed[0].record["permission_granted"], nullptr);
    EXPECT_EQ(typed[0].record["action"], "appOpenedViaNotification");
}

}  // namespace parlor::localnotificationsservicetest
