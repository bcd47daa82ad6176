#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Schemas/Interfaces/IGeneratedDataSchema.h"

namespace parlor {

// Analytics record "SwidgetGameClicked": a card of the game switcher was tapped; its position
// in the switcher's order (from 0) and the member name of its mini-game.
class SwidgetGameClicked final : public IGeneratedDataSchema {
public:
    static constexpr std::int64_t Version = 1;

    SwidgetGameClicked() = default;
    SwidgetGameClicked(std::int64_t index, std::string gameId) : GameId(std::move(gameId)), Index(index) {}

    std::string ToJson() const override;
    std::string GetName() const override { return "SwidgetGameClicked"; }

    std::string GameId;
    std::int64_t Index = 0;
    std::int64_t SchemaVersion = Version;
};

}  // namespace parlor
