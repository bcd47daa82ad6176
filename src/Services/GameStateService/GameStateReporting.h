#pragma once

#include <cstdint>
#include <optional>

#include "Services/GameStateService/GameStateType.h"

namespace parlor {

class IAnalyticsService;

// What the top-level states report to analytics and the crash reporter, each occurrence once as a
// free-form event and once as a typed record under one event id. Reporters not given are looked
// up in the global locator at each report.
class GameStateReporting {
public:
    // "GameStateEntered:{name}" and GameStateEntered; then the crash reporter's game state.
    static void ReportEntered(IAnalyticsService& analytics, GameStateType type, std::int64_t previousStateDurationMs,
                              std::optional<GameStateType> previousState);
    // "game_state" with "duration_ms" and "game_state", and GameStateExited.
    static void ReportExited(GameStateType type, std::int64_t durationMs);
    // Real time since the application started.
    static double SessionElapsedSeconds();
};

}  // namespace parlor
