/*
 * Reports the entering and leaving of a top-level state to analytics, and the entered state to the
 * crash reporter. Both methods send the free-form event first, then map the state to the schema
 * and send the typed record if it maps. The labels and the mapping come from GameStateService, so
 * a change there changes what is sent here.
 */
#include "Services/GameStateService/GameStateReporting.h"

#include <string>

#include <nlohmann/json.hpp>

#include "Schemas/GeneratedCode/GameStateEntered.h"
#include "Schemas/GeneratedCode/GameStateExited.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/CrashlyticsService/ICrashlyticsService.h"
#include "Services/GameStateService/GameStateService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Utilities/Guid.h"
#include "engine/core/Engine.h"

namespace parlor {
namespace {

// Turns the "None" label into no value, so a record for Main carries no gameplay while one for
// Game_TileSort carries "TileSort".
std::optional<std::string> Gameplay(const std::string& label) {
    return label == GameStateService::NoContextLabel ? std::nullopt : std::optional<std::string>(label);
}

}  // namespace

double GameStateReporting::SessionElapsedSeconds() { return engine::Engine::Current().GetTime().UnscaledTime(); }

void GameStateReporting::ReportEntered(IAnalyticsService& analytics, GameStateType type,
                                       std::int64_t previousStateDurationMs, std::optional<GameStateType> previousState) {
    // One id goes into both events, so the two can be matched as a single occurrence.
    const Guid eventId = Guid::NewGuid();
    analytics.TrackCustomEvent("GameStateEntered:" + std::string(EnumName(type)), 0.0f,
                               {{"event_id", eventId.ToString('D')}});

    GameStateEntered::GameState state = GameStateEntered::GameState::None;
    // Game_ColumnSortExt, for example, is sent as InGame with the label "ColumnSort"; the exact
    // state name is only in the free-form event above.
    if (GameStateService::TryMapToSchemaGameState(type, state)) {
        // None when nothing was left yet or what was left does not map.
        GameStateEntered::GameState previous = GameStateEntered::GameState::None;
        if (previousState) GameStateService::TryMapToSchemaGameState(*previousState, previous);
        const std::string label = GameStateService::GetContextLabel(type);
        analytics.TrackEvent(GameStateEntered(SessionElapsedSeconds(), previousStateDurationMs, previous,
                                              Gameplay(label), state, label),
                             eventId);
    }

    // Outside the mapping test, so the crash reporter is told even of a state that has no typed
    // record.
    ServiceLocator::Global().Get<ICrashlyticsService>().SetGameState(type);
}

void GameStateReporting::ReportExited(GameStateType type, std::int64_t durationMs) {
    auto& analytics = ServiceLocator::Global().Get<IAnalyticsService>();
    const Guid eventId = Guid::NewGuid();
    analytics.TrackCustomEvent("game_state", 0.0f,
                               {{"duration_ms", durationMs},
                                {"game_state", std::string(EnumName(type))},
                                {"event_id", eventId.ToString('D')}});

    GameStateEntered::GameState mapped = GameStateEntered::GameState::None;
    if (!GameStateService::TryMapToSchemaGameState(type, mapped)) return;
    const std::string label = GameStateService::GetContextLabel(type);
    // The cast carries the number over unchanged, so the GameState enumerations of
    // GameStateEntered and GameStateExited have to give each state the same value.
    analytics.TrackEvent(GameStateExited(SessionElapsedSeconds(), Gameplay(label),
                                         static_cast<GameStateExited::GameState>(mapped), durationMs),
                         eventId);
}

}  // namespace parlor
