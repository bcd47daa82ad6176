#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Framework/Vantor/Services/VTService.h"
#include "Services/CrashlyticsService/ICrashlyticsService.h"
#include "Utilities/LocalSdkBackend.h"
#include "engine/core/Signal.h"

namespace engine {
struct QueuedRow;
}

namespace parlor {

class FirebaseService;
class ICrashSdk;
class InProcessCrashSdk;
class IStorageService;

// The crash reporter over a crash-reporting SDK (by default the in-process stand-in). What
// arrives before the SDK is ready (the app-analytics set-up) waits in bounded buffers and is
// handed over once, keys first, then breadcrumbs, then errors, each in its order. The stand-in's
// local back end takes its outbox every few seconds, going to the background and at the quit.
class CrashlyticsService final : public VTService<ICrashlyticsService> {
public:
    static constexpr const char* ReceivedTable = "crash_backend_received";
    static constexpr std::size_t ReceivedCapacity = 20000;
    static constexpr const char* KEY_GAME_STATE = "game_state";
    static constexpr const char* KEY_LEVEL_UUID = "level_uuid";
    static constexpr const char* KEY_MINIGAME_TYPE = "minigame_type";
    static constexpr const char* KEY_PLAYER_PROGRESS = "player_progress";
    static constexpr const char* KEY_AB_TEST = "ab_test";
    static constexpr const char* PREF_CACHED_AB_TEST = "Crashlytics_AbTest";
    static constexpr const char* PREF_GA_USER_ID = "GA_UserId";
    static constexpr const char* InnerExceptionSeparator = "--- INNER EXCEPTION ---";
    // Each buffer's bound before the SDK is ready; what falls off is counted and logged at the flush.
    static constexpr std::size_t MaxPending = 256;

    struct Report {
        std::string Title;
        std::string Text;
    };

    // Reports into the in-process stand-in SDK.
    CrashlyticsService();
    explicit CrashlyticsService(std::unique_ptr<ICrashSdk> sdk);
    ~CrashlyticsService() override;

    // Before Init: the stand-in SDK's outbox and its back end in this file; none (the default):
    // in memory. Another SDK keeps its own.
    void SetQueueFile(std::optional<std::filesystem::path> file) { _queueFile = std::move(file); }
    // Finds the key-value store and the app-analytics service when there are; without the
    // latter the SDK counts as ready from Activate on.
    void Init(ContextBase& context) override;
    void Activate() override;
    void UpdateService(float dt) override;

    void Setup() override;
    void SetGameState(GameStateType state) override;
    void SetLevelInfo(const std::string& levelUuid, MiniGameType minigame, std::int32_t playerProgress) override;
    void UpdateAbTestInfo(const std::string& testId, const std::string& variantId) override;
    void Log(const std::string& message) override;
    void ClearLevelInfo() override;
    void LogError(const std::string& title, const std::string& message, std::exception_ptr innerException = nullptr,
                  bool suppressLog = false) override;

    void SetUserId(const std::string& userId);
    void SetCustomKey(const std::string& key, const std::string& value);
    bool IsFirebaseReady() const { return _ready; }
    // The ready signal of the SDK's set-up: hands the buffers over, once.
    void OnSdkReady();

    // What this run reported, handed to the in-process SDK or still waiting, oldest first (for
    // the game's own checks and tests; empty for another SDK).
    std::vector<Report> Reports() const;
    std::deque<std::string> Breadcrumbs() const;
    std::map<std::string, std::string> CustomKeys() const;
    std::string UserId() const;
    // The stand-in's back end: takes what waits in the outbox now; what it received, oldest first.
    void Drain();
    std::vector<engine::QueuedRow> Received() const;

private:
    void RecordException(const std::string& name, const std::string& text);
    void FlushBuffers();

    std::unique_ptr<ICrashSdk> _sdk;
    InProcessCrashSdk* _standIn = nullptr;
    FirebaseService* _firebaseService = nullptr;
    IStorageService* _storageService = nullptr;
    engine::Connection _readyConnection;
    // Set once, when the buffers are handed over.
    bool _ready = false;

    std::deque<std::string> _pendingLogs;
    std::deque<Report> _pendingErrors;
    std::map<std::string, std::string> _pendingCustomKeys;
    std::optional<std::string> _pendingUserId;
    std::size_t _droppedLogs = 0;
    std::size_t _droppedErrors = 0;
    std::optional<std::filesystem::path> _queueFile;
    LocalSdkBackend _backend{ReceivedTable, ReceivedCapacity};
    engine::Connection _pauseConnection;
    engine::Connection _quitConnection;
};

}  // namespace parlor
