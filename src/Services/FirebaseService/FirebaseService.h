#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Vantor/Services/VTService.h"
#include "Services/FirebaseService/AppAnalyticsSdk.h"
#include "Utilities/LocalSdkBackend.h"
#include "engine/async/Task.h"
#include "engine/core/Signal.h"

namespace engine {
struct QueuedRow;
}

namespace parlor {

class IStorageService;

// Starts the app-analytics and crash-reporting SDK and tells the rest of the game when it is
// ready; hands out its instance id. A failed dependency check leaves it not ready for the run.
// The SDK's local back end takes its outbox every few seconds, going to the background and at
// the quit.
class FirebaseService final : public VTService<> {
public:
    static constexpr const char* ReceivedTable = "app_analytics_backend_received";
    static constexpr std::size_t ReceivedCapacity = 20000;

    static constexpr const char* InstanceIdKey = "Firebase_AppInstanceId";
    static constexpr const char* InitFailedMessage = "Firebase Initialization failed";
    static constexpr const char* DependenciesMissingMessage = "Firebase dependencies are not available: ";

    FirebaseService() { _receivesUpdates = false; }

    // Before Init; none (the default): in memory.
    void SetQueueFile(std::optional<std::filesystem::path> file) { _queueFile = std::move(file); }
    void Init(ContextBase& context) override;
    void Activate() override {}
    void UpdateService(float dt) override;

    // Starts the SDK's check; readiness follows when it answers.
    void Setup();
    bool IsReady() const { return _isReady; }
    // Raised once, when the SDK becomes ready.
    engine::Signal<>& OnReady() { return _onReady; }
    // Empty (none) at once while not ready, and when the SDK's request fails.
    engine::Task<std::string> GetAnalyticsInstanceIdAsync();
    // An empty id is ignored.
    void SetUserId(const std::string& userId);

    AppAnalyticsSdk& Sdk() { return _sdk; }
    // Takes what waits in the SDK's outbox now.
    void Drain();
    // What the back end received, oldest first (bounded; the oldest go first).
    std::vector<engine::QueuedRow> Received() const;

private:
    void HandleCheck(const AppAnalyticsSdk::CheckAnswer& answer);

    AppAnalyticsSdk _sdk;
    bool _isSetUp = false;
    bool _isReady = false;
    engine::Signal<> _onReady;
    std::optional<std::filesystem::path> _queueFile;
    LocalSdkBackend _backend{ReceivedTable, ReceivedCapacity};
    engine::Connection _pauseConnection;
    engine::Connection _quitConnection;
};

}  // namespace parlor
