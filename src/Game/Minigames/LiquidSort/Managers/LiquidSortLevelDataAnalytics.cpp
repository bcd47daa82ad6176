/*
 * Walks the bottles once, raising the counters inherited from RodLevelDataAnalytics and tallying
 * units per colour, then turns the finished tally into text through the colour configs. The
 * container is only read, so the numbers are a snapshot taken at construction.
 */
#include "Game/Minigames/LiquidSort/Managers/LiquidSortLevelDataAnalytics.h"

#include <algorithm>
#include <utility>

#include "Game/Minigames/LiquidSort/Models/LiquidSortModelContainer.h"

namespace parlor::liquidsort {

LiquidSortLevelDataAnalytics::LiquidSortLevelDataAnalytics(const LiquidSortModelContainer& container, ConfigService* configs)
    : RodLevelDataAnalytics("liquidSort") {
    std::vector<std::pair<BottleItemConfigReference, int>> colors;
    for (const auto& bottle : container.Bottles) {
        ++_rodsCount;
        if (bottle->IsCovered()) ++_veilsCount;
        int filled = 0;
        for (const BottleItemModel& item : bottle->Items) {
            if (item.IsEmpty()) continue;
            ++filled;
            if (item.IsHidden) ++_boxesCount;
            // Colours match by config id and keep the order in which they are first met: red,
            // blue, red gives red 2, blue 1.
            const auto it = std::ranges::find_if(colors, [&](const auto& c) { return c.first.SameColor(item.Config); });
            if (it == colors.end()) colors.emplace_back(item.Config, 1);
            else ++it->second;
        }
        _totalDonuts += filled;
        // A bottle of 4 slots with 3 units adds 3 to the total and 1 here.
        _emptySpacesCount += bottle->Capacity() - filled;
        if (filled == 0) ++_emptyRodsCount;
    }
    _uniqueColorsAndAmount = DictToString(colors, [&](const BottleItemConfigReference& color) {
        // A colour whose config is not loaded is named by its id, as a config without a name is.
        const BottleItemConfig* config = color.Get(configs);
        return config ? config->ToString() : color.Id().ToString('D');
    });
}

}  // namespace parlor::liquidsort
