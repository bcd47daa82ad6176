/*
 * Carries one state entry together with the state left behind and the time spent there. The
 * constructor fills everything but the version, and ToJson turns the states into text through
 * WireString.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Schemas/Interfaces/IGeneratedDataSchema.h"

namespace parlor {

// Analytics record "GameStateEntered": the top-level state machine entered a state.
class GameStateEntered final : public IGeneratedDataSchema {
public:
    static constexpr std::int64_t Version = 3;

    // The values are positions in WireString's table, and GameStateExited casts its own enum to
    // this one. Renumbering a member therefore means changing the table and that enum too.
    enum class GameState : std::int32_t {
        Booster = 0,
        Boot = 1,
        DailyProgress = 2,
        InGame = 3,
        InGamePaused = 4,
        Loading = 5,
        Main = 6,
        MessageCenter = 7,
        None = 8,
        Settings = 9,
        Shop = 10,
    };
    // The member name, but "InGame_Paused" for InGamePaused; empty outside the enumeration.
    static std::string_view WireString(GameState state);

    // The previous state comes before the entered one, and both have the same type, so swapped
    // arguments still compile. Strings are taken by value and moved into the fields.
    GameStateEntered(double sessionElapsedSec, std::int64_t previousStateDurationMs, GameState previousGameState,
                     std::optional<std::string> gameplay, GameState gameState, std::string contextLabel)
        : ContextLabel(std::move(contextLabel)),
          GameStateValue(gameState),
          Gameplay(std::move(gameplay)),
          PreviousGameState(previousGameState),
          PreviousStateDurationMs(previousStateDurationMs),
          SessionElapsedSec(sessionElapsedSec) {}

    std::string ToJson() const override;
    std::string GetName() const override { return "GameStateEntered"; }

    std::string ContextLabel;
    GameState GameStateValue;
    // ToJson writes null when this is empty, so the key is present either way.
    std::optional<std::string> Gameplay;
    GameState PreviousGameState;
    std::int64_t PreviousStateDurationMs;
    std::int64_t SchemaVersion = Version;
    double SessionElapsedSec;
};

}  // namespace parlor
