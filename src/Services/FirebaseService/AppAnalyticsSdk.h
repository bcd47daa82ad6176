#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/storage/StorageError.h"

namespace engine {
class SqliteQueue;
}

namespace parlor {

// In-process stand-in for the app-analytics and crash-reporting SDK: its dependency check answers
// after a number of frames (available, a status that is not, or a failure), and the instance id
// one frame after it is asked for. Every logged event waits in its outbox, a bounded queue of
// its own in the queues file (in memory without one), until its back end takes it; a full
// outbox drops its oldest event, counted as evicted.
class AppAnalyticsSdk {
public:
    static constexpr const char* OutboxTable = "app_analytics_events";
    static constexpr std::size_t OutboxCapacity = 5000;

    // A parameter's value: text, integer or floating point.
    using ParameterValue = std::variant<std::string, std::int64_t, double>;
    using Parameters = std::vector<std::pair<std::string, ParameterValue>>;

    enum class DependencyStatus {
        Available,
        UnavailableDisabled,
        UnavailableInvalid,
        UnavailableMissing,
        UnavailablePermission,
        UnavailableUpdating,
        UnavailableUpdaterequired,
        UnavailableOther,
    };
    static std::string_view Name(DependencyStatus status);

    struct CheckAnswer {
        DependencyStatus Status = DependencyStatus::Available;
        // Set: the check itself failed.
        std::exception_ptr Error;
    };
    using CheckCallback = std::function<void(const CheckAnswer&)>;
    using InstanceIdCallback = std::function<void(const std::optional<std::string>&)>;

    // None: the check never answers.
    void ScriptCheck(std::optional<CheckAnswer> answer, int afterFrames = 1);
    void SetInstanceId(std::string id) { _instanceId = std::move(id); }
    // The instance id request fails.
    void SetInstanceIdFails(bool fails) { _instanceIdFails = fails; }

    void CheckAndFixDependencies(CheckCallback callback);
    void SetAnalyticsCollectionEnabled(bool enabled) { _collectionEnabled = enabled; }
    void SetReportUncaughtExceptionsAsFatal(bool fatal) { _uncaughtAsFatal = fatal; }
    // The row keeps the name and the parameters as one JSON object, in their order.
    void LogEvent(std::string name, const Parameters& parameters = {});
    void SetUserId(std::string userId) { _userId = std::move(userId); }
    void GetAppInstanceId(InstanceIdCallback callback);
    // The default application object once the check has passed.
    const std::optional<std::string>& DefaultApp() const { return _app; }

    void Tick();

    AppAnalyticsSdk();
    ~AppAnalyticsSdk();
    // Before the first event; none: in memory.
    void OpenOutbox(std::optional<std::filesystem::path> file, engine::StorageErrorReporter onError = {});
    engine::SqliteQueue& Outbox() { return *_outbox; }

    bool IsCollectionEnabled() const { return _collectionEnabled; }
    bool ReportsUncaughtAsFatal() const { return _uncaughtAsFatal; }
    // The names logged in this run, in order (the first OutboxCapacity).
    const std::vector<std::string>& Events() const { return _events; }
    const std::string& UserId() const { return _userId; }
    int Checks() const { return _checks; }

private:
    std::optional<CheckAnswer> _answer = CheckAnswer{};
    int _afterFrames = 1;
    std::optional<CheckCallback> _pendingCheck;
    int _framesLeft = 0;
    std::vector<InstanceIdCallback> _idRequests;
    std::string _instanceId;
    bool _instanceIdFails = false;
    std::optional<std::string> _app;
    bool _collectionEnabled = false;
    bool _uncaughtAsFatal = false;
    std::vector<std::string> _events;
    std::unique_ptr<engine::SqliteQueue> _outbox;
    std::string _userId;
    int _checks = 0;
};

}  // namespace parlor
