/*
 * Keeps the scheduled notifications in a vector and mirrors it to a JSON file when a data
 * directory was given. The constructor loads the file, and each change to the schedule writes the
 * whole list again. The permission prompt is separate and runs on a poll counter that is never
 * saved.
 */
#include "engine/platform/LocalNotificationCenter.h"

#include <nlohmann/json.hpp>

#include "engine/core/Console.h"
#include "engine/storage/DurableFile.h"
#include "engine/storage/SafeText.h"

namespace engine {

LocalNotificationCenter::LocalNotificationCenter(std::optional<std::filesystem::path> dataDirectory) {
    // Without a directory _file stays null, which is what later makes Store() do nothing.
    if (!dataDirectory) return;
    _file = std::make_unique<DurableFile>(*dataDirectory / FileName, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    Load();
}

LocalNotificationCenter::~LocalNotificationCenter() = default;

void LocalNotificationCenter::Initialize(const std::string& channelId, const std::string& channelName,
                                         const std::string& /*description*/) {
    if (channelId.empty() || channelName.empty()) throw std::invalid_argument("LocalNotificationCenter: a channel needs an id and a name");
    _channelId = channelId;
}

void LocalNotificationCenter::RequestPermission() { _pendingPolls = _promptFrames; }

// With a prompt of 2 frames, two polls return Pending and the third returns the answer. The answer
// is read at that poll, so one set while the prompt is pending still counts. With no request under
// way the current answer comes back directly.
LocalNotificationCenter::PermissionStatus LocalNotificationCenter::PollPermissionRequest() {
    if (_pendingPolls < 0) return _answer;
    if (_pendingPolls > 0) {
        --_pendingPolls;
        return PermissionStatus::Pending;
    }
    _pendingPolls = -1;
    return _answer;
}

int LocalNotificationCenter::Schedule(const std::string& title, const std::string& text, const std::string& fireAtLocal) {
    Notification n{_nextId++, _channelId, title, text, fireAtLocal};
    _scheduled.push_back(n);
    Store();
    return n.id;
}

void LocalNotificationCenter::CancelAllScheduled() {
    if (_scheduled.empty()) return;
    // _nextId is left alone, so ids handed out before the cancel are not reused by this object.
    _scheduled.clear();
    Store();
}

std::optional<LocalNotificationCenter::Notification> LocalNotificationCenter::TakeLastOpened() {
    auto opened = std::move(_lastOpened);
    // Moving from an optional leaves it engaged, so without the reset a second call would return a
    // moved-from notification.
    _lastOpened.reset();
    return opened;
}

void LocalNotificationCenter::Load() {
    auto result = _file->Load([this](const std::string& text) -> std::string {
        try {
            auto json = nlohmann::json::parse(text);
            // Entries are gathered in a local list first: one missing or mistyped field throws
            // before _scheduled is touched, so a schedule is never half loaded.
            std::vector<Notification> loaded;
            for (const auto& n : json.at("scheduled"))
                loaded.push_back({n.at("id").get<int>(), n.at("channel").get<std::string>(), n.at("title").get<std::string>(),
                                  n.at("text").get<std::string>(), n.at("fire_at").get<std::string>()});
            _scheduled = std::move(loaded);
            // New ids continue above the highest loaded one: after loading ids 3 and 7, the next
            // is 8.
            for (const auto& n : _scheduled) _nextId = std::max(_nextId, n.id + 1);
            return "";
        } catch (const std::exception& e) {
            return SafeText::JsonError(e);
        }
    });
    if (!result.error.empty()) Console::LogError("[LocalNotificationCenter] NotificationsLoadError: " + result.error);
}

void LocalNotificationCenter::Store() {
    if (!_file) return;
    nlohmann::json list = nlohmann::json::array();
    for (const auto& n : _scheduled)
        list.push_back({{"id", n.id}, {"channel", n.channel}, {"title", n.title}, {"text", n.text}, {"fire_at", n.fireAtLocal}});
    try {
        std::filesystem::create_directories(_file->Path().parent_path());
        _file->Write(nlohmann::json{{"scheduled", list}}.dump(2));
    } catch (const std::exception& e) {
        // The OS would keep them; losing the file only loses what tools can inspect.
        Console::LogError(std::string("[LocalNotificationCenter] NotificationsWriteError: ") + e.what());
    }
}

}  // namespace engine
