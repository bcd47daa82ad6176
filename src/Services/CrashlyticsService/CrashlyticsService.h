#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <string>

#include "Framework/Vantor/Services/VTService.h"
#include "Services/CrashlyticsService/ICrashlyticsService.h"

namespace parlor {

class IStorageService;

// Stand-in for the crash reporter until a reporting back end exists: reports, breadcrumbs and
// custom keys wait in memory as they would until an SDK is ready, the oldest dropped beyond a fixed bound so
// a long run cannot grow without limit.
class CrashlyticsService final : public VTService<ICrashlyticsService> {
public:
    static constexpr std::size_t MaxKept = 256;
    static constexpr const char* InnerExceptionSeparator = "--- INNER EXCEPTION ---";

    struct Report {
        std::string Title;
        std::string Text;
    };

    CrashlyticsService() { _receivesUpdates = false; }

    static constexpr const char* UserIdKey = "GA_UserId";
    static constexpr const char* AbTestKey = "Crashlytics_AbTest";

    // Finds the key-value store when there is one (Setup reads it).
    void Init(ContextBase& context) override;
    void Activate() override {}

    void LogError(const std::string& title, const std::string& message, std::exception_ptr innerException = nullptr,
                  bool suppressLog = false) override;
    void Log(const std::string& message) override;
    void SetGameState(GameStateType state) override;
    void SetLevelInfo(const std::string& levelUuid, MiniGameType minigame, std::int32_t playerProgress) override;
    void Setup() override;
    // Empty until Setup found a stored user id.
    const std::string& UserId() const { return _userId; }

    // Not yet sent, oldest first.
    const std::deque<Report>& PendingReports() const { return _reports; }
    const std::deque<std::string>& Breadcrumbs() const { return _breadcrumbs; }
    const std::map<std::string, std::string>& CustomKeys() const { return _customKeys; }

private:
    std::deque<Report> _reports;
    std::deque<std::string> _breadcrumbs;
    std::map<std::string, std::string> _customKeys;
    std::string _userId;
    IStorageService* _storageService = nullptr;
};

}  // namespace parlor
