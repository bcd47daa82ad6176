#pragma once

#include <cstdint>
#include <string>

#include "Schemas/Interfaces/IGeneratedDataSchema.h"

namespace parlor {

// Analytics record "ScreenClosed": a screen or popup was hidden, after `DurationMs` on screen.
class ScreenClosed final : public IGeneratedDataSchema {
public:
    static constexpr std::int64_t Version = 1;

    ScreenClosed(double sessionElapsedSec, std::string screenId, std::string gameState, std::int64_t durationMs)
        : DurationMs(durationMs),
          GameState(std::move(gameState)),
          ScreenId(std::move(screenId)),
          SessionElapsedSec(sessionElapsedSec) {}

    std::string ToJson() const override;
    std::string GetName() const override { return "ScreenClosed"; }

    std::int64_t DurationMs;
    std::string GameState;  // the name of the current GameStateType
    std::int64_t SchemaVersion = Version;
    std::string ScreenId;
    double SessionElapsedSec;
};

}  // namespace parlor
