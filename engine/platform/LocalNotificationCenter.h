#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class DurableFile;

// The operating system's local notifications, as a stand-in: the permission answer is the one
// set (granted by default, as an Android device below version 13 answers), and what is scheduled
// is kept in a file of the data directory ("notifications/scheduled.json") so a run can be
// checked from outside; without a file it is kept in memory only. Main thread only.
class LocalNotificationCenter {
public:
    static constexpr const char* FileName = "notifications/scheduled.json";

    enum class PermissionStatus { Pending = 0, Granted = 1, Denied = 2 };

    struct Notification {
        int id = 0;
        std::string channel;
        std::string title;
        std::string text;
        std::string fireAtLocal;  // device time, "yyyy-MM-dd HH:mm:ss"
        bool operator==(const Notification&) const = default;
    };

    // With a data directory the schedule is read from and written to its file there.
    explicit LocalNotificationCenter(std::optional<std::filesystem::path> dataDirectory = std::nullopt);
    ~LocalNotificationCenter();

    void Initialize(const std::string& channelId, const std::string& channelName, const std::string& description);
    bool IsInitialized() const { return !_channelId.empty(); }
    const std::string& ChannelId() const { return _channelId; }

    // Shows the prompt; the answer arrives after `PromptFrames` polls (0: at once).
    void RequestPermission();
    PermissionStatus PollPermissionRequest();
    // Whether the user lets the app post notifications now.
    bool AreNotificationsEnabled() const { return _answer == PermissionStatus::Granted; }
    void OpenSettings() { ++_settingsOpened; }
    int SettingsOpened() const { return _settingsOpened; }

    // Returns the notification's id.
    int Schedule(const std::string& title, const std::string& text, const std::string& fireAtLocal);
    void CancelAllScheduled();
    void CancelAllDelivered() { ++_deliveredCancels; }
    int DeliveredCancels() const { return _deliveredCancels; }
    const std::vector<Notification>& Scheduled() const { return _scheduled; }

    // The notification the app was last opened from, once: reading it clears it.
    std::optional<Notification> TakeLastOpened();

    // Stand-in controls: the user's answer to the prompt and the OS setting behind it, how many
    // polls a prompt stays pending, and a notification the next resume was opened from.
    void SetUserAnswer(PermissionStatus answer) { _answer = answer; }
    void SetPromptFrames(int frames) { _promptFrames = frames; }
    void SetOpenedFrom(std::optional<Notification> notification) { _lastOpened = std::move(notification); }

private:
    void Load();
    void Store();

    std::unique_ptr<DurableFile> _file;
    std::string _channelId;
    PermissionStatus _answer = PermissionStatus::Granted;
    int _promptFrames = 0;
    int _pendingPolls = -1;  // -1: no request under way
    int _settingsOpened = 0;
    int _deliveredCancels = 0;
    int _nextId = 1;
    std::vector<Notification> _scheduled;
    std::optional<Notification> _lastOpened;
};

}  // namespace engine
