#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "Game/Core/MiniGameType.h"
#include "Services/GameStateService/GameStateType.h"

namespace parlor {

// The non-fatal error and breadcrumb reporter, and the keeper of the crash report's custom keys.
// No operation throws to its caller.
class ICrashlyticsService {
public:
    virtual ~ICrashlyticsService() = default;

    // Starts reporting for this run: the user id from the stored "GA_UserId", the custom key
    // "ab_test" from the stored "Crashlytics_AbTest" when present, and the breadcrumb
    // "Crashlytics initialized".
    virtual void Setup() = 0;
    // Sets the custom key "game_state" to the state's name and writes the breadcrumb
    // "State: " + that name.
    virtual void SetGameState(GameStateType state) = 0;
    // Sets the custom keys "level_uuid", "minigame_type" and "player_progress" and writes the
    // breadcrumb "Level started: <game> - <uuid>". Reporters without keys write the breadcrumb only.
    virtual void SetLevelInfo(const std::string& levelUuid, MiniGameType minigame, std::int32_t playerProgress) {
        (void)playerProgress;
        Log("Level started: " + std::string(MiniGameTypeName(minigame)) + " - " + levelUuid);
    }
    // Stores "<testId>:<variantId>" as the experiment and sets the key "ab_test" to it; an empty
    // test id changes nothing.
    virtual void UpdateAbTestInfo(const std::string& testId, const std::string& variantId) {
        (void)testId;
        (void)variantId;
    }
    // One breadcrumb line of the crash log; an empty message is ignored.
    virtual void Log(const std::string& message) = 0;
    // Empties the three level keys and writes the breadcrumb "Level cleared".
    virtual void ClearLevelInfo() { Log("Level cleared"); }
    // A non-fatal error named `title`: `message`, then, with an inner exception, a line
    // "--- INNER EXCEPTION ---" and the exception's text. Unless `suppressLog` is set the text
    // also goes to the engine console as an error, headed by the title in bold.
    virtual void LogError(const std::string& title, const std::string& message, std::exception_ptr innerException = nullptr,
                          bool suppressLog = false) = 0;
};

}  // namespace parlor
