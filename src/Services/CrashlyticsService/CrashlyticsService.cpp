#include "Services/CrashlyticsService/CrashlyticsService.h"

#include "Contexts/ContextBase.h"
#include "Services/StorageService/IStorageService.h"
#include "Utilities/ExceptionText.h"
#include "Utilities/Logging/ELog.h"

namespace parlor {

namespace {
template <class T>
void PushBounded(std::deque<T>& queue, T value) {
    if (queue.size() == CrashlyticsService::MaxKept) queue.pop_front();
    queue.push_back(std::move(value));
}
}  // namespace

void CrashlyticsService::Init(ContextBase& context) { _storageService = context.TryGetService<IStorageService>(); }

void CrashlyticsService::Setup() {
    if (_storageService) {
        _userId = _storageService->Get<std::string>(UserIdKey, "");
        if (_storageService->HasKey(AbTestKey)) _customKeys["ab_test"] = _storageService->Get<std::string>(AbTestKey, "");
    }
    Log("Crashlytics initialized");
}

void CrashlyticsService::LogError(const std::string& title, const std::string& message, std::exception_ptr innerException,
                                  bool suppressLog) {
    // A reporter that throws would turn a logged problem into a crash.
    try {
        std::string text = message;
        if (innerException) text += std::string("\n") + InnerExceptionSeparator + "\n" + ExceptionText(innerException);
        if (!suppressLog) ELog::LogError("<b>" + title + "</b>\n" + text);
        PushBounded(_reports, Report{title, std::move(text)});
    } catch (...) {
    }
}

void CrashlyticsService::Log(const std::string& message) {
    if (message.empty()) return;
    try {
        PushBounded(_breadcrumbs, message);
    } catch (...) {
    }
}

void CrashlyticsService::SetLevelInfo(const std::string& levelUuid, MiniGameType minigame, std::int32_t playerProgress) {
    try {
        _customKeys["level_uuid"] = levelUuid;
        _customKeys["minigame_type"] = std::string(MiniGameTypeName(minigame));
        _customKeys["player_progress"] = std::to_string(playerProgress);
        Log("Level started: " + levelUuid + " - " + std::string(MiniGameTypeName(minigame)));
    } catch (...) {
    }
}

void CrashlyticsService::SetGameState(GameStateType state) {
    try {
        std::string name(EnumName(state));
        _customKeys["game_state"] = name;
        Log("State: " + name);
    } catch (...) {
    }
}

}  // namespace parlor
