#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Schemas/Interfaces/IGeneratedDataSchema.h"

namespace parlor {

// Analytics record "GameStateExited": the top-level state machine left a state.
class GameStateExited final : public IGeneratedDataSchema {
public:
    static constexpr std::int64_t Version = 2;

    // The same members and wire strings as GameStateEntered's, as a type of its own.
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
    static std::string_view WireString(GameState state);

    GameStateExited(double sessionElapsedSec, std::optional<std::string> gameplay, GameState gameState,
                    std::int64_t durationMs)
        : DurationMs(durationMs), GameStateValue(gameState), Gameplay(std::move(gameplay)),
          SessionElapsedSec(sessionElapsedSec) {}

    std::string ToJson() const override;
    std::string GetName() const override { return "GameStateExited"; }

    std::int64_t DurationMs;
    GameState GameStateValue;
    std::optional<std::string> Gameplay;
    std::int64_t SchemaVersion = Version;
    double SessionElapsedSec;
};

}  // namespace parlor
