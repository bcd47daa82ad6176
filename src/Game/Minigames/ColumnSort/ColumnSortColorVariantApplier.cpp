#include "Game/Minigames/ColumnSort/ColumnSortColorVariantApplier.h"

#include <algorithm>

#include "Game/Minigames/ColumnSort/ColumnSortLevelModel.h"

namespace parlor::columnsort {

std::vector<RodItemColor> ColumnSortColorVariantApplier::GetDistinctColors(const ColumnSortLevelModel& model) {
    std::vector<RodItemColor> colors;
    for (const RodDataModel& rod : model.Rods())
        for (const RodElement& piece : rod.Items()) colors.push_back(piece.ItemData.Color);
    std::ranges::sort(colors);
    colors.erase(std::unique(colors.begin(), colors.end()), colors.end());
    return colors;
}

void ColumnSortColorVariantApplier::Apply(ColumnSortLevelModel& model, std::span<const RodItemColor> sourceColors,
                                          std::span<const RodItemColor> targetColors) {
    model.MapColors(sourceColors, targetColors);
}

}  // namespace parlor::columnsort
