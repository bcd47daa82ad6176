/*
 * Forwards errors, breadcrumbs, custom keys and the user id to a crash SDK, and buffers them until
 * that SDK may be used. Activate decides when: at once without a Firebase service or when it is
 * ready, otherwise on its ready signal. OnSdkReady then sets _ready and replays the buffers
 * through the same methods callers use. With the in-process SDK, Init also opens a queue file and
 * a backend that drains the SDK's outbox. The getters at the end merge what the in-process SDK
 * holds with what is still pending.
 */
#include "Services/CrashlyticsService/CrashlyticsService.h"

#if __has_include(<execinfo.h>)
#include <execinfo.h>
// Without the header the macro stays undefined and CurrentCallStack returns an empty string.
#define PARLOR_HAS_BACKTRACE 1
#endif

#include <cstdlib>

#include "Contexts/ContextBase.h"
#include "Services/CrashlyticsService/InProcessCrashSdk.h"
#include "Services/FirebaseService/FirebaseService.h"
#include "Services/StorageService/IStorageService.h"
#include "Utilities/ExceptionText.h"
#include "Utilities/Logging/ELog.h"
#include "engine/core/Application.h"
#include "engine/storage/SqliteQueue.h"

namespace parlor {

namespace {

// Keeps the newest MaxPending values. When the queue is full, the oldest one goes and `dropped`
// rises by one, so the size stays the same and FlushBuffers can tell how many were lost.
template <class T>
void PushBounded(std::deque<T>& queue, T value, std::size_t& dropped) {
    if (queue.size() == CrashlyticsService::MaxPending) {
        queue.pop_front();
        ++dropped;
    }
    queue.push_back(std::move(value));
}

// The caller's frames, one a line, without this function's own.
std::string CurrentCallStack() {
    std::string text;
#ifdef PARLOR_HAS_BACKTRACE
    void* frames[32];
    const int count = ::backtrace(frames, 32);
    if (char** symbols = ::backtrace_symbols(frames, count)) {
        // Frame 0 is this function, so the text starts at 1 and has at most 31 lines.
        for (int i = 1; i < count; ++i) text += std::string("  at ") + symbols[i] + "\n";
        // backtrace_symbols allocates one block for the array and its strings, so a single free
        // releases both.
        std::free(symbols);
    }
#endif
    return text;
}

}  // namespace

CrashlyticsService::CrashlyticsService() : CrashlyticsService(std::make_unique<InProcessCrashSdk>()) {}

CrashlyticsService::CrashlyticsService(std::unique_ptr<ICrashSdk> sdk) : _sdk(std::move(sdk)) {
    _receivesUpdates = false;
    // A second, non-owning view of _sdk that is null for other SDKs. Outbox, backend and the
    // inspection getters depend on it.
    _standIn = dynamic_cast<InProcessCrashSdk*>(_sdk.get());
}

CrashlyticsService::~CrashlyticsService() = default;

void CrashlyticsService::Init(ContextBase& context) {
    _storageService = context.TryGetService<IStorageService>();
    _firebaseService = context.TryGetService<FirebaseService>();
    if (!_standIn) return;
    // Its own problems go to the console only: reporting them here would come back round.
    const auto onStoreProblem = [](const std::string& code, const std::string& reason) { ELog::LogError("[Crashlytics] " + code + ": " + reason); };
    _standIn->OpenOutbox(_queueFile, onStoreProblem);
    _backend.Open(_queueFile, onStoreProblem);
    // A paused app may be ended without further notice, so waiting rows are handed over now.
    _pauseConnection = engine::Application::PauseChanged().Connect([this](bool paused) {
        if (paused) Drain();
    });
    _quitConnection = engine::Application::Quitting().Connect([this] { Drain(); });
}

void CrashlyticsService::UpdateService(float dt) {
    if (_standIn) _backend.Tick(_standIn->Outbox(), dt);
}

void CrashlyticsService::Drain() {
    if (_standIn) _backend.Drain(_standIn->Outbox());
}

std::vector<engine::QueuedRow> CrashlyticsService::Received() const { return _backend.Received(); }

// Calls made before this point are not lost: they wait in the pending buffers until OnSdkReady.
void CrashlyticsService::Activate() {
    if (!_firebaseService || _firebaseService->IsReady()) {
        OnSdkReady();
        return;
    }
    _readyConnection = _firebaseService->OnReady().Connect([this] {
        // One ready signal is enough, so the handler drops its own connection first.
        _readyConnection.Disconnect();
        OnSdkReady();
    });
}

void CrashlyticsService::OnSdkReady() {
    if (_ready) return;
    // Must be set before the flush: FlushBuffers goes through SetUserId, SetCustomKey and Log,
    // which would put the values back into the buffers while _ready is false.
    _ready = true;
    FlushBuffers();
}

void CrashlyticsService::SetUserId(const std::string& userId) {
    // An empty id is ignored and does not clear an earlier one; Setup relies on this when nothing
    // is stored.
    if (userId.empty()) return;
    if (_ready) {
        _sdk->SetUserId(userId);
        return;
    }
    _pendingUserId = userId;
}

void CrashlyticsService::SetCustomKey(const std::string& key, const std::string& value) {
    if (_ready) {
        _sdk->SetCustomKey(key, value);
        return;
    }
    // Only the last value per key is kept, which is the one the SDK would end up with anyway.
    _pendingCustomKeys[key] = value;
}

void CrashlyticsService::Log(const std::string& message) {
    if (message.empty()) return;
    try {
        if (_ready)
            _sdk->Log(message);
        else
            PushBounded(_pendingLogs, message, _droppedLogs);
    } catch (...) {
    }
}

// Restores the user id and A/B test saved in storage, so reports can carry them before fresh
// values arrive. It may run before the SDK is ready, as the setters buffer.
void CrashlyticsService::Setup() {
    try {
        if (_storageService) {
            SetUserId(_storageService->Get<std::string>(PREF_GA_USER_ID, ""));
            const std::string abTest = _storageService->Get<std::string>(PREF_CACHED_AB_TEST, "");
            if (!abTest.empty()) SetCustomKey(KEY_AB_TEST, abTest);
        }
    } catch (...) {
    }
    Log("Crashlytics initialized");
}

void CrashlyticsService::SetGameState(GameStateType state) {
    try {
        const std::string name(EnumName(state));
        SetCustomKey(KEY_GAME_STATE, name);
        Log("State: " + name);
    } catch (...) {
    }
}

void CrashlyticsService::SetLevelInfo(const std::string& levelUuid, MiniGameType minigame, std::int32_t playerProgress) {
    try {
        const std::string game(MiniGameTypeName(minigame));
        SetCustomKey(KEY_LEVEL_UUID, levelUuid);
        SetCustomKey(KEY_MINIGAME_TYPE, game);
        SetCustomKey(KEY_PLAYER_PROGRESS, std::to_string(playerProgress));
        Log("Level started: " + game + " - " + levelUuid);
    } catch (...) {
    }
}

// Stores and reports the pair as one string: test "t1" with variant "b" becomes "t1:b". The stored
// copy is what Setup reads back. An empty test id changes nothing.
void CrashlyticsService::UpdateAbTestInfo(const std::string& testId, const std::string& variantId) {
    if (testId.empty()) return;
    try {
        const std::string value = testId + ":" + variantId;
        if (_storageService) {
            _storageService->Set<std::string>(PREF_CACHED_AB_TEST, value);
            _storageService->Save();
        }
        SetCustomKey(KEY_AB_TEST, value);
        Log("AB test updated: " + value);
    } catch (...) {
    }
}

// Overwrites the three keys of SetLevelInfo with empty strings, so later reports are not
// attributed to a level that has ended.
void CrashlyticsService::ClearLevelInfo() {
    try {
        SetCustomKey(KEY_LEVEL_UUID, "");
        SetCustomKey(KEY_MINIGAME_TYPE, "");
        SetCustomKey(KEY_PLAYER_PROGRESS, "");
        Log("Level cleared");
    } catch (...) {
    }
}

// The inner exception's text is appended after a separator line, and the same text goes to the SDK
// or buffer and to the engine log. `suppressLog` silences only the engine log.
void CrashlyticsService::LogError(const std::string& title, const std::string& message, std::exception_ptr innerException,
                                  bool suppressLog) {
    // A reporter that throws would turn a logged problem into a crash.
    try {
        std::string text = message;
        if (innerException) text += std::string("\n") + InnerExceptionSeparator + "\n" + ExceptionText(innerException);
        if (_ready)
            RecordException(title, text);
        else
            PushBounded(_pendingErrors, Report{title, text}, _droppedErrors);
        if (!suppressLog) ELog::LogError("<b>" + title + "</b>\n" + text);
    } catch (...) {
    }
}

// Collection is checked here, at recording time, so the setting also applies to buffered errors.
// The trace begins with a made-up frame named after the report, followed by the real call stack.
void CrashlyticsService::RecordException(const std::string& name, const std::string& text) {
    if (!_sdk->IsCrashlyticsCollectionEnabled()) return;
    _sdk->RecordException({name, text, "  at " + name + ".CustomException ()\n" + CurrentCallStack()});
}

void CrashlyticsService::FlushBuffers() {
    try {
        // The exchange calls empty each buffer before its contents are replayed. User id, keys and
        // breadcrumbs go first, so the SDK has that context when the errors are recorded.
        if (_pendingUserId) SetUserId(*std::exchange(_pendingUserId, std::nullopt));
        for (const auto& [key, value] : std::exchange(_pendingCustomKeys, {})) SetCustomKey(key, value);
        for (const auto& line : std::exchange(_pendingLogs, {})) Log(line);
        // Each buffered error reached the engine log when it was reported: recorded only now.
        for (const auto& report : std::exchange(_pendingErrors, {})) RecordException(report.Title, report.Text);
        if (_droppedLogs + _droppedErrors > 0)
            ELog::LogWarning("[Crashlytics] Dropped before the SDK was ready: " + std::to_string(_droppedLogs) +
                             " breadcrumbs, " + std::to_string(_droppedErrors) + " errors");
    } catch (...) {
    }
}

// Recorded exceptions come first and errors still waiting for the SDK after them. With another SDK
// only the waiting ones are visible.
std::vector<CrashlyticsService::Report> CrashlyticsService::Reports() const {
    std::vector<Report> reports;
    if (_standIn)
        for (const auto& e : _standIn->Exceptions()) reports.push_back({e.Name, e.Message});
    reports.insert(reports.end(), _pendingErrors.begin(), _pendingErrors.end());
    return reports;
}

std::deque<std::string> CrashlyticsService::Breadcrumbs() const {
    std::deque<std::string> lines = _standIn ? _standIn->Breadcrumbs() : std::deque<std::string>{};
    lines.insert(lines.end(), _pendingLogs.begin(), _pendingLogs.end());
    return lines;
}

std::map<std::string, std::string> CrashlyticsService::CustomKeys() const {
    std::map<std::string, std::string> keys = _standIn ? _standIn->CustomKeys() : std::map<std::string, std::string>{};
    // A pending value replaces the SDK's value for the same key, as it is the newer one.
    for (const auto& [key, value] : _pendingCustomKeys) keys[key] = value;
    return keys;
}

std::string CrashlyticsService::UserId() const {
    // A pending id has not reached the SDK yet, so it takes precedence over the one stored there.
    if (_pendingUserId) return *_pendingUserId;
    return _standIn ? _standIn->UserId() : std::string();
}

}  // namespace parlor
