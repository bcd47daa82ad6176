#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parlor {

// In-process stand-in for the app-analytics and crash-reporting SDK: its dependency check answers
// after a number of frames (available, a status that is not, or a failure), and the instance id
// one frame after it is asked for.
class AppAnalyticsSdk {
public:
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
    void LogEvent(std::string name) { _events.push_back(std::move(name)); }
    void SetUserId(std::string userId) { _userId = std::move(userId); }
    void GetAppInstanceId(InstanceIdCallback callback);
    // The default application object once the check has passed.
    const std::optional<std::string>& DefaultApp() const { return _app; }

    void Tick();

    bool IsCollectionEnabled() const { return _collectionEnabled; }
    bool ReportsUncaughtAsFatal() const { return _uncaughtAsFatal; }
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
    std::string _userId;
    int _checks = 0;
};

}  // namespace parlor
