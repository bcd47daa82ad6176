#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Schemas/Interfaces/IGeneratedDataSchema.h"

namespace parlor {

// Analytics record "ScreenOpened": a screen or popup was shown.
class ScreenOpened final : public IGeneratedDataSchema {
public:
    static constexpr std::int64_t Version = 1;

    ScreenOpened(double sessionElapsedSec, std::string screenId, std::optional<bool> isFirstEntry, std::string gameState)
        : GameState(std::move(gameState)),
          IsFirstEntry(isFirstEntry),
          ScreenId(std::move(screenId)),
          SessionElapsedSec(sessionElapsedSec) {}

    std::string ToJson() const override;
    std::string GetName() const override { return "ScreenOpened"; }

    std::string GameState;  // the name of the current GameStateType
    std::optional<bool> IsFirstEntry;
    std::int64_t SchemaVersion = Version;
    std::string ScreenId;
    double SessionElapsedSec;
};

}  // namespace parlor
