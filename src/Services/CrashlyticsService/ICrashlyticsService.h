#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "Game/Core/MiniGameType.h"
#include "Services/GameStateService/GameStateType.h"

namespace parlor {

// The non-fatal error and breadcrumb reporter. Neither operation throws to its caller.
class ICrashlyticsService {
public:
    virtual ~ICrashlyticsService() = default;

    // A non-fatal error named `title`: `message`, then, with an inner exception, a line
    // "--- INNER EXCEPTION ---" and the exception's text. Unless `suppressLog` is set the text
    // also goes to the engine console as an error, headed by the title in bold.
    virtual void LogError(const std::string& title, const std::string& message, std::exception_ptr innerException = nullptr,
                          bool suppressLog = false) = 0;
    // One breadcrumb line of the crash log; an empty message is ignored.
    virtual void Log(const std::string& message) = 0;
    // Sets the custom key "game_state" to the state's name and writes the breadcrumb
    // "State: " + that name.
    virtual void SetGameState(GameStateType state) = 0;
    // Sets the custom keys "level_uuid", "minigame_type" and "player_progress" and writes the
    // breadcrumb "Level started: <uuid> - <game>". Reporters without keys write the breadcrumb only.
    virtual void SetLevelInfo(const std::string& levelUuid, MiniGameType minigame, std::int32_t playerProgress) {
        (void)playerProgress;
        Log("Level started: " + levelUuid + " - " + std::string(MiniGameTypeName(minigame)));
    }
    // Starts reporting for this run: the user id from the stored "GA_UserId", the custom key
    // "ab_test" from the stored "Crashlytics_AbTest" when present, and the breadcrumb
    // "Crashlytics initialized".
    virtual void Setup() = 0;
};

}  // namespace parlor
