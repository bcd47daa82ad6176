#pragma once

#include <exception>
#include <string>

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
    // Starts reporting for this run: the user id from the stored "GA_UserId", the custom key
    // "ab_test" from the stored "Crashlytics_AbTest" when present, and the breadcrumb
    // "Crashlytics initialized".
    virtual void Setup() = 0;
};

}  // namespace parlor
