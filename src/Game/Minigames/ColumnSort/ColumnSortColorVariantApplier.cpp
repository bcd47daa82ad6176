/*
 * Recolours a built board according to a colour variant chosen for its level. The board's distinct
 * colours, in sorted order, are both the input to the choice and the table the variant's mapping
 * indexes, so the two must come from the same list.
 */
#include "Game/Minigames/ColumnSort/ColumnSortColorVariantApplier.h"

#include <algorithm>

#include "Game/Minigames/ColumnSort/ColumnSortLevelModel.h"

namespace parlor::columnsort {

std::vector<RodItemColor> ColumnSortColorVariantApplier::GetDistinctColors(const ColumnSortLevelModel& model) {
    std::vector<RodItemColor> colors;
    for (const RodDataModel& rod : model.Rods())
        for (const RodElement& piece : rod.Items()) colors.push_back(piece.ItemData.Color);
    // Sorting comes first because std::unique drops only neighbouring duplicates.
    std::ranges::sort(colors);
    colors.erase(std::unique(colors.begin(), colors.end()), colors.end());
    return colors;
}

void ColumnSortColorVariantApplier::Apply(ColumnSortLevelModel& model, std::span<const RodItemColor> sourceColors,
                                          std::span<const RodItemColor> targetColors) {
    model.MapColors(sourceColors, targetColors);
}

std::optional<std::string> ColumnSortColorVariantApplier::ApplyVariant(ColumnSortLevelModel& model,
                                                                       const SeedColorVariantApplication::Level& level,
                                                                       const SeedColorVariantDataProvider& provider,
                                                                       SeedColorVariantModel& record) {
    const std::vector<RodItemColor> colors = GetDistinctColors(model);
    const auto variant = SeedColorVariantApplication::Choose(provider, level, std::span<const RodItemColor>(colors),
                                                             [](RodItemColor color) { return RodItemColorName(color); });
    // Without a variant, neither the board nor the record is changed here.
    if (!variant) return std::nullopt;
    std::vector<RodItemColor> targets(colors.size());
    // Mapping holds positions in the sorted list, not colours. With colours A, B, C and mapping 2,
    // 0, 1, A becomes C, B becomes A and C becomes B.
    for (std::size_t i = 0; i < colors.size(); ++i) targets[i] = colors[static_cast<std::size_t>(variant->Mapping[i])];
    Apply(model, colors, targets);
    SeedColorVariantApplication::Record(record, level, *variant);
    return variant->MapPairs;
}

}  // namespace parlor::columnsort
