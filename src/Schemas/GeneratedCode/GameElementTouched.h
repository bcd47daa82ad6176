/*
 * Holds one tap as plain public fields that a caller fills in before ToJson reads them. Nothing
 * links the fields, so a cell's two coordinates must be set or left empty together by the caller.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Game/Core/MiniGameType.h"
#include "Schemas/Interfaces/IGeneratedDataSchema.h"

namespace parlor {

// Analytics record "GameElementTouched": one tap on a mini-game's board.
class GameElementTouched final : public IGeneratedDataSchema {
public:
    static constexpr std::int64_t Version = 1;
    // These numbers are the wire values. Rejected is 2 here but 1 in GameElementDragged, so the
    // two enums are not interchangeable.
    enum class Outcome : std::int32_t { Completed = 0, Pending = 1, Rejected = 2 };

    std::string ToJson() const override;
    std::string GetName() const override { return "GameElementTouched"; }

    std::int32_t TouchNumber = 0;
    float ScreenY = 0;
    float ScreenX = 0;
    std::int32_t ScreenW = 0;
    std::int32_t ScreenH = 0;
    Outcome TouchOutcome = Outcome::Completed;
    std::string LevelId;
    MiniGameType Gameplay = MiniGameType::TableSort;
    std::optional<std::int32_t> CellY;
    std::optional<std::int32_t> CellX;
    std::optional<std::string> BoardState;
    std::int64_t SchemaVersion = Version;
};

}  // namespace parlor
