#include "Game/Minigames/CaptureCat/Tutorial/CtcOnboardingPhaseResolver.h"

#include <algorithm>
#include <map>

namespace parlor::capturecat {

namespace {

// Greater y first; on equal y, greater x first.
bool CtcOnboardingIsHigher(Vector2Int a, Vector2Int b) { return a.y != b.y ? a.y > b.y : a.x > b.x; }

}  // namespace

std::vector<CtcColor> CtcOnboardingPhaseResolver::ResolvePhaseColors(const CtcBoardModel::CatList& cats, const CtcBoardModel::BlockList& blocks) {
    std::map<CtcColor, Vector2Int> topCells;
    for (const auto& cat : cats) {
        if (!cat) continue;
        auto [at, inserted] = topCells.try_emplace(cat->Color, cat->Position);
        if (!inserted && CtcOnboardingIsHigher(cat->Position, at->second)) at->second = cat->Position;
    }
    std::vector<CtcColor> colors;
    for (const auto& block : blocks)
        if (block && topCells.contains(block->Color) && std::ranges::find(colors, block->Color) == colors.end()) colors.push_back(block->Color);
    // Stable, so two colours with the same top cell keep the block list's order.
    std::ranges::stable_sort(colors, [&](CtcColor a, CtcColor b) { return CtcOnboardingIsHigher(topCells.at(a), topCells.at(b)); });
    return colors;
}

}  // namespace parlor::capturecat
