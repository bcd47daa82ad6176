#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Framework/Vantor/Services/VTService.h"
#include "Services/CrashlyticsService/ICrashlyticsService.h"
#include "engine/core/Signal.h"

namespace parlor {

class FirebaseService;
class ICrashSdk;
class InProcessCrashSdk;
class IStorageService;

// The crash reporter over a crash-reporting SDK (by default the in-process stand-in). What
// arrives before the SDK is ready (the app-analytics set-up) waits in bounded buffers and is
// handed over once, keys first, then breadcrumbs, then errors, each in its order.
class CrashlyticsService final : public VTService<ICrashlyticsService> {
public:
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

    // Finds the key-value store and the app-analytics service when there are; without the
    // latter the SDK counts as ready from Activate on.
    void Init(ContextBase& context) override;
    void Activate() override;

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
};

}  // namespace parlor
