#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Game/Core/MiniGameType.h"
#include "Schemas/Interfaces/IGeneratedDataSchema.h"

namespace parlor {

// Analytics record "GameElementDragged": one drag on a mini-game's board, from its start cell to
// the cell it ended on.
class GameElementDragged final : public IGeneratedDataSchema {
public:
    static constexpr std::int64_t Version = 1;
    enum class Outcome : std::int32_t { Completed = 0, Rejected = 1 };

    std::string ToJson() const override;
    std::string GetName() const override { return "GameElementDragged"; }

    std::int64_t TouchNumber = 0;
    double ScreenY = 0;
    double ScreenX = 0;
    double ScreenW = 0;
    double ScreenH = 0;
    Outcome DragOutcome = Outcome::Completed;
    std::string LevelId;
    MiniGameType Gameplay = MiniGameType::TableSort;
    std::optional<std::int64_t> CellStartY;
    std::optional<std::int64_t> CellStartX;
    std::optional<std::int64_t> CellEndY;
    std::optional<std::int64_t> CellEndX;
    std::string BoardState;
    std::int64_t SchemaVersion = Version;
};

}  // namespace parlor
