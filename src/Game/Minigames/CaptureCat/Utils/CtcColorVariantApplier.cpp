/*
 * Lists the colours a level uses and swaps them by a permutation. The indices in the permutation
 * refer to positions in the sorted list, so Apply needs the same order GetDistinctColors returned.
 */
#include "Game/Minigames/CaptureCat/Utils/CtcColorVariantApplier.h"

#include <map>
#include <set>

#include "Game/Minigames/CaptureCat/Levels/CaptureCatLevelData.h"

namespace parlor::capturecat {

std::vector<CtcColor> CtcColorVariantApplier::GetDistinctColors(const CaptureCatLevelData& level) {
    std::set<CtcColor> colors;
    for (const CtcCat& cat : level.Cats) colors.insert(cat.Color);
    for (const CtcCatBox& box : level.CatBoxes)
        for (const CtcCat& cat : box.Cats) colors.insert(cat.Color);
    for (const CtcBlock& block : level.Blocks) colors.insert(block.Color);
    return {colors.begin(), colors.end()};
}

// The whole map is built before any recolouring and each item is looked up once, so a swap such as
// {1, 0} exchanges two colours instead of merging them.
void CtcColorVariantApplier::Apply(CaptureCatLevelData& level, std::span<const CtcColor> sortedColors, std::span<const std::int32_t> permutation) {
    std::map<CtcColor, CtcColor> map;
    for (std::size_t i = 0; i < sortedColors.size() && i < permutation.size(); ++i) {
        // A negative index turns into a huge unsigned value and fails the range check below; that
        // colour then has no entry and stays as it is.
        const auto target = static_cast<std::size_t>(permutation[i]);
        if (target < sortedColors.size()) map[sortedColors[i]] = sortedColors[target];
    }
    const auto recolor = [&](CtcColor& color) {
        if (const auto it = map.find(color); it != map.end()) color = it->second;
    };
    for (CtcCat& cat : level.Cats) recolor(cat.Color);
    for (CtcCatBox& box : level.CatBoxes)
        for (CtcCat& cat : box.Cats) recolor(cat.Color);
    for (CtcBlock& block : level.Blocks) recolor(block.Color);
}

}  // namespace parlor::capturecat
