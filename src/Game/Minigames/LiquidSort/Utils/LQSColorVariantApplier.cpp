/*
 * Collects a level's unit colours and replaces colours by a source-to-target table.
 * GetDistinctColors only reads the level; Apply changes it in place, rod by rod, units before the
 * veil.
 */
#include "Game/Minigames/LiquidSort/Utils/LQSColorVariantApplier.h"

#include <algorithm>

#include "Game/Minigames/LiquidSort/Levels/LiquidSortLevelData.h"

namespace parlor::liquidsort {

using columnsort::RodItemColor;

std::vector<RodItemColor> LQSColorVariantApplier::GetDistinctColors(const LiquidSortLevelData& level) {
    std::vector<RodItemColor> colors;
    for (const columnsort::RodData& rod : level.Rods)
        for (const columnsort::RodElement& slot : rod.Items)
            if (slot.IsPiece()) colors.push_back(slot.ItemData.Color);
    // std::unique drops only adjacent repeats, hence the sort.
    std::ranges::sort(colors);
    colors.erase(std::unique(colors.begin(), colors.end()), colors.end());
    return colors;
}

void LQSColorVariantApplier::Apply(LiquidSortLevelData& level, std::span<const RodItemColor> sources,
                                   std::span<const RodItemColor> targets) {
    // Each colour is looked up once and the first match wins, so a swap works: with Red, Blue
    // mapped to Blue, Red, a Red unit turns Blue and stays so. Without a match `result` is left
    // alone.
    const auto mapped = [&](RodItemColor color, RodItemColor& result) {
        for (std::size_t i = 0; i < sources.size() && i < targets.size(); ++i)
            if (sources[i] == color) {
                result = targets[i];
                return true;
            }
        return false;
    };
    for (columnsort::RodData& rod : level.Rods) {
        for (columnsort::RodElement& slot : rod.Items)
            if (slot.IsPiece()) mapped(slot.ItemData.Color, slot.ItemData.Color);
        RodItemColor veil = rod.CoverData().Color;
        // The cover data is rebuilt with its old Id, so only the colour changes.
        if (rod.Type == columnsort::RodType::Covered && mapped(veil, veil)) rod.SetCoverData({rod.CoverData().Id, veil});
    }
}

}  // namespace parlor::liquidsort
