/*
 * Holds the lookup from board element to view template; each lookup returns false and leaves the
 * output untouched when there is no usable entry.
 */
#include "Game/Minigames/TableSort/Views/TableSortConfig.h"

#include "Game/Minigames/TableSort/Levels/ItemColor.h"
#include "Game/Minigames/TableSort/Views/TableSortViewTemplates.h"

namespace parlor::tablesort {

std::shared_ptr<const TableSortConfig> TableSortConfig::Default() {
    // Built once on the first call and shared as const by later callers.
    static const std::shared_ptr<const TableSortConfig> config = [] {
        auto c = std::make_shared<TableSortConfig>();
        c->Item = {TableSortViewTemplates::Muffin};
        c->Box = {TableSortViewTemplates::Box};
        for (const SpawnerDirection d : {SpawnerDirection::Up, SpawnerDirection::Right, SpawnerDirection::Down, SpawnerDirection::Left})
            c->Spawners[d] = {TableSortViewTemplates::Dispenser};
        return c;
    }();
    return config;
}

bool TableSortConfig::TryGetItemView(const ItemDataDto& kind, Prefab<MuffinItemView>& view) const {
    // All kinds share one template, so a kind is refused by its colour having no name rather than
    // by a missing entry.
    if (Item.Key.empty() || ItemColorName(kind.Color).empty()) return false;
    view = Item;
    return true;
}

bool TableSortConfig::TryGetBoxView(Prefab<HiddenBoardItemView>& view) const {
    if (Box.Key.empty()) return false;
    view = Box;
    return true;
}

// A direction absent from the map and one with an empty key are treated alike.
bool TableSortConfig::TryGetSpawnerView(SpawnerDirection direction, Prefab<SpawnerItemView>& view) const {
    const auto it = Spawners.find(direction);
    if (it == Spawners.end() || it->second.Key.empty()) return false;
    view = it->second;
    return true;
}

}  // namespace parlor::tablesort
