#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Game/Minigames/ColumnSort/RodItemColor.h"
#include "Game/Modules/SeedColorVariant/SeedColorVariantApplication.h"

namespace parlor::columnsort {

class ColumnSortLevelModel;

// Recolours a board for a colour variant of its level.
struct ColumnSortColorVariantApplier {
    // The distinct colours of all pieces, in ascending value.
    static std::vector<RodItemColor> GetDistinctColors(const ColumnSortLevelModel& model);
    // Every piece of colour sourceColors[i] takes targetColors[i]; so does a Covered rod's veil.
    // Throws std::invalid_argument for a piece whose colour is not a source colour.
    static void Apply(ColumnSortLevelModel& model, std::span<const RodItemColor> sourceColors,
                      std::span<const RodItemColor> targetColors);
    // A colour variant of a built board when one applies to this level and attempt: recolours
    // the board, keeps the variant in `record` and gives its map text.
    static std::optional<std::string> ApplyVariant(ColumnSortLevelModel& model, const SeedColorVariantApplication::Level& level,
                                                   const SeedColorVariantDataProvider& provider, SeedColorVariantModel& record);
};

}  // namespace parlor::columnsort
